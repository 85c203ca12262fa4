#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <system_error>

namespace platform {

enum class Readers { Anyone, OwnerOnly };

/// What reading a file whole gave: its bytes, or why there are none.
struct FileRead {
    std::optional<QByteArray> bytes;
    bool isMissing = false;  ///< there is no file at the path; else a read that failed, which may work later
    std::error_code failure; ///< why a file that is there gave no bytes: a folder is `is_a_directory`
};

/// The whole file, telling a missing file from one that could not be read: no descriptor to spare, no permission, an
/// input error, or a folder at its path.
FileRead ReadWholeFile(const QString& path);
/// The whole file, or none when the path is no readable file.
inline std::optional<QByteArray> ReadFile(const QString& path) {
    return ReadWholeFile(path).bytes;
}

/// Replaces the file in one step, on the disk before it returns: a reader, a kill or a power cut leaves the old bytes
/// or the new. A failure changes nothing, and is logged once until a write to that file succeeds.
bool ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers = Readers::Anyone);
/// The same, giving why it failed; else no error.
std::error_code TryReplaceFile(const QString& path, const QByteArray& bytes, Readers readers = Readers::Anyone);
/// The same for what can be had again. It does not wait for the disk, so a power cut may leave the file damaged.
bool ReplaceCachedFile(const QString& path, const QByteArray& bytes);

/// Adds to the end of the file, making it when there is none. A failure takes back what it wrote, but a kill or a
/// power cut in the middle may leave its last line unfinished.
bool AppendToFile(const QString& path, const QByteArray& bytes);

} // namespace platform
