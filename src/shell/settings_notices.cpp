/*
 * Words the toasts about settings that could not be stored or read. The cause selects a key of the
 * string table, and `Naming` puts the path into its text.
 */
#include "shell/settings_notices.h"

#include "orvane/app_strings.h"

using Kestrelworks::Orvane::AppStrings;

namespace {

bool IsFolder(std::error_code cause) {
    return cause == std::errc::is_a_directory || cause == std::errc::invalid_argument;
}

bool IsDenied(std::error_code cause) {
    return cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
           cause == std::errc::read_only_file_system;
}

QString UnsavedCode(std::error_code cause) {
    // `std::errc` has no member for an exceeded disk quota, so that one is compared by its raw
    // value.
    if (cause == std::errc::no_space_on_device || cause.value() == EDQUOT)
        return "SETTINGS_UNSAVED";
    if (cause == std::errc::too_many_files_open || cause == std::errc::too_many_files_open_in_system)
        return "SETTINGS_UNSAVED_FILES";
    if (IsFolder(cause))
        return "SETTINGS_UNSAVED_FOLDER";
    if (IsDenied(cause))
        return "SETTINGS_UNSAVED_DENIED";
    return "SETTINGS_UNSAVED_OTHER";
}

/// The string table's text for `code`, with `path` in the place of its "%".
QString Naming(const QString& code, const QString& path) {
    const QString text = AppStrings::Get(code);
    // Only the first "%" is replaced: "Cannot read %." with "/a/b" gives "Cannot read /a/b."
    return text.contains('%') ? text.section('%', 0, 0) + path + text.section('%', 1) : text;
}

} // namespace

QString UnsavedNotice(const platform::Settings::Fault& fault) {
    return Naming(UnsavedCode(fault.cause), fault.path);
}

QString UnreadableNotice(const platform::Settings& settings) {
    const auto& unreadable = settings.unreadable();
    if (!unreadable)
        return {};
    // Without a new name the file was not moved, so the notice gives its own path.
    if (unreadable->setAsideAs.isEmpty())
        return Naming("SETTINGS_UNREADABLE", unreadable->path);
    const QString aside =
        Naming(IsFolder(unreadable->cause) ? "SETTINGS_FOLDER_ASIDE" : "SETTINGS_DENIED_ASIDE", unreadable->setAsideAs);
    // The second sentence depends on whether the settings were lost or came from the last good
    // copy.
    return aside + ' ' + AppStrings::Get(settings.wereLost() ? "SETTINGS_SIGN_IN_AGAIN" : "SETTINGS_FROM_LAST_GOOD");
}
