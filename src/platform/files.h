#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

enum class Readers { Anyone, OwnerOnly };

/// The whole file, or none when the path is no readable file.
std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step, on the disk before it returns: a reader, a kill or a power cut leaves the old bytes
/// or the new. A failure changes nothing, and is logged once until a write to that file succeeds.
bool ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers = Readers::Anyone);
/// The same for what can be had again. It does not wait for the disk, so a power cut may leave the file damaged.
bool ReplaceCachedFile(const QString& path, const QByteArray& bytes);

/// Adds to the end of the file, making it when there is none: the bytes are there whole, or not at all.
bool AppendToFile(const QString& path, const QByteArray& bytes);

} // namespace platform
