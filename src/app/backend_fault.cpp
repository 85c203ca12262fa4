/*
 * Puts a fault of a data folder into words, chosen by its cause. The window's notices come from
 * the string table by code, while the terminal's lines are written here in English and add the
 * fault's own message.
 */
#include "app/backend_fault.h"

#include "orvane/app_strings.h"

using Cause = local_backend::DataFault::Cause;

namespace {

QString TextCode(Cause cause) {
    switch (cause) {
    case Cause::DiskFull: return "DISK_FULL_WRONG";
    case Cause::Damaged: return "DATA_DAMAGED_WRONG";
    case Cause::Unusable: break;
    }
    return "FOLDER_WRONG";
}

QString Reason(Cause cause, const QString& folder) {
    switch (cause) {
    case Cause::DiskFull: return "the disk that holds " + folder + " is full";
    case Cause::Damaged: return "the data in " + folder + " is damaged";
    case Cause::Unusable: break;
    }
    return folder + " cannot be read or written";
}

/// The string table's text for `code`, naming the folder.
QString Naming(const QString& code, const QString& folder) {
    const QString text = Kestrelworks::Orvane::AppStrings::Get(code);
    // The folder replaces the first '%': "In % now" becomes "In /data now". A text with no '%'
    // gets the folder at its end.
    return text.section('%', 0, 0) + folder + text.section('%', 1);
}

} // namespace

QString FaultNotice(const local_backend::DataFault& fault, const QString& folder) {
    return Naming(TextCode(fault.cause), folder);
}

QString UnstoredNotice(const std::optional<local_backend::DataFault>& fault, const QString& folder) {
    return fault && fault->cause == Cause::DiskFull ? Naming("DISK_FULL", folder) : QString();
}

QString FaultLine(const local_backend::DataFault& fault, const QString& folder) {
    // Both values go in at one pass, so a "%2" in the folder's name stays as it is.
    return QString("the local backend cannot run: %1 (%2). Nothing has been deleted.")
        .arg(Reason(fault.cause, folder), fault.what());
}

QString PhoneFaultLine(const local_backend::DataFault& fault, const QString& folder) {
    return QString("the app cannot keep its files: %1 (%2). Nothing has been deleted.")
        .arg(Reason(fault.cause, folder), fault.what());
}
