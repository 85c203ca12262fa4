#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace soak {

/// The files of a folder, by name, with their bytes.
using Files = std::map<QString, QByteArray>;

/// One change to a file in a watched folder, in the order in which the system saw it.
struct FileEvent {
    enum Kind { Create, Modify, Close, MovedFrom, MovedTo, Delete };
    Kind kind;
    QString name;
    quint32 cookie = 0; ///< the same for the two halves of a rename
};

/// What the folder held after the first `count` of `events`, had the process that made them been killed there. The
/// system keeps every byte that was written by then; a file that was being written holds `share` of its final bytes.
/// A kill that would leave a version that a later write replaced, and so was never read, comes earlier.
Files LeftByKill(const Files& before, const std::vector<FileEvent>& events, const Files& after, std::size_t count,
                 double share);

/// Sees every change to the files of one folder, not below it.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder);
    FolderWatch(const FolderWatch&) = delete;
    ~FolderWatch();

    /// The changes since the last call.
    std::vector<FileEvent> Take();
    /// The files as they are now, by name.
    Files Read() const;

private:
    QString _folder;
    int _fd = -1;
};

} // namespace soak
