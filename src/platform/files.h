#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

enum class Readers { Anyone, OwnerOnly };

/// The whole file, or none when the path is no readable file.
std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step: a reader finds the old bytes or the new. A failure is logged and changes nothing.
bool ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers = Readers::Anyone);
/// The same for what can be had again. It does not wait for the disk, so a power cut may leave the file damaged.
bool ReplaceCachedFile(const QString& path, const QByteArray& bytes);

} // namespace platform
