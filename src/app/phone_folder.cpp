#include "app/phone_folder.h"

#include <QDir>
#include <QStorageInfo>

#include <stdexcept>

namespace {

/// Less than this left on the disk takes the lock's failure for a full disk, as its few bytes found no room.
constexpr qint64 LockRoom = 64 * 1024;

/// The folder itself, or the nearest one above it that exists.
QString NearestFolder(QString path) {
    while (!QFileInfo(path).isDir() && QFileInfo(path).absolutePath() != QFileInfo(path).absoluteFilePath())
        path = QFileInfo(path).absolutePath();
    return path;
}

} // namespace

// The lock lies beside the folder, where no name from the backend can reach it.
PhoneFolder::PhoneFolder(const QString& dataFolder) : _path(dataFolder + "/phone"), _lock(_path + ".lock") {
    const bool isMade = QDir().mkpath(_path);
    if (isMade && QFileInfo(_path).isWritable() && _lock.tryLock())
        return;
    if (_lock.error() == QLockFile::LockFailedError)
        throw std::runtime_error(QString("already running with the data folder \"%1\"; close that window first")
                                     .arg(dataFolder)
                                     .toStdString());
    const QStorageInfo disk(NearestFolder(_path));
    const bool isFull = disk.isValid() && disk.bytesAvailable() < LockRoom;
    const QString problem = isFull    ? "there is no room on its disk"
                            : !isMade ? "its folder \"phone\" cannot be made"
                                      : "its folder \"phone\" cannot be written";
    _fault.emplace(isFull ? local_backend::DataFault::Cause::DiskFull : local_backend::DataFault::Cause::Unusable,
                   problem);
}
