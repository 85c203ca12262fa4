#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>

namespace codec {

struct FileWrite {
    bool isPrivate = false; ///< for its owner's eyes alone
    bool isDurable = true;  ///< on the disk before it is in place, so that a power cut leaves the old or the new
};

/// Replaces the file at `path` in one step: a reader, or a kill at any moment, finds the old bytes or the new. On a
/// failure, a full disk among others, it changes nothing and gives the reason; else no error.
std::error_code ReplaceWholeFile(const QString& path, const QByteArray& bytes, FileWrite how = {});

} // namespace codec
