#include "app/backend_fault.h"

#include "orvane/app_strings.h"

using Cause = local_backend::DataFault::Cause;

QString FaultNotice(const local_backend::DataFault& fault, const QString& folder) {
    const QString text = Kestrelworks::Orvane::AppStrings::Get(fault.cause == Cause::DiskFull ? "DISK_FULL_WRONG"
                                                                                              : "DATA_DAMAGED_WRONG");
    return text.section('%', 0, 0) + folder + text.section('%', 1);
}

QString FaultLine(const local_backend::DataFault& fault, const QString& folder) {
    const QString cause = fault.cause == Cause::DiskFull ? "the disk that holds " + folder + " is full"
                                                         : "the data in " + folder + " is damaged";
    return QString("the local backend cannot run: %1 (%2). Nothing has been deleted.").arg(cause, fault.what());
}
