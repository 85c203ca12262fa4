#pragma once

#include "codec/file_calls.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <system_error>

namespace codec {

struct FileWrite {
    bool isPrivate = false; ///< for its owner's eyes alone
    bool isDurable = true;  ///< on the disk before it is in place, so that a power cut leaves the old or the new
};

/// Replaces the file at `path` in one step: a reader, or a kill at any moment, finds the old bytes or the new. On a
/// failure, a full disk among others, it changes nothing and gives the reason; else no error.
std::error_code ReplaceWholeFile(const QString& path, const QByteArray& bytes, FileWrite how = {});
/// The same through these calls. Once the new file is in place, a folder that cannot be synced is no failure: the
/// caller must not take the old bytes for kept.
std::error_code ReplaceWholeFile(const QString& path, const QByteArray& bytes, FileWrite how, const FileCalls& calls);

/// Removes the temporary files that a kill in the middle of `ReplaceWholeFile` has left in `folder`, beside the files
/// whose names `isReplaced` accepts. Only while nothing else may be replacing those files.
void RemoveLeftovers(const QString& folder, const std::function<bool(const QString& name)>& isReplaced);
/// The same, where `isLeftover` is also given the leftover's own name, for a folder whose files may end as a
/// temporary one does.
void RemoveLeftovers(const QString& folder,
                     const std::function<bool(const QString& replaced, const QString& leftover)>& isLeftover);
/// The same beside the one file at `path`.
void RemoveLeftovers(const QString& path);

} // namespace codec
