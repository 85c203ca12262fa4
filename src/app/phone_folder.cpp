#include "app/phone_folder.h"

#include <QDir>

#include <stdexcept>

// The lock lies beside the folder, where no name from the backend can reach it.
PhoneFolder::PhoneFolder(const QString& dataFolder) : _path(dataFolder + "/phone"), _lock(_path + ".lock") {
    if (QDir().mkpath(_path) && QFileInfo(_path).isWritable() && _lock.tryLock())
        return;
    const QString fault = _lock.error() == QLockFile::LockFailedError ? "already running with" : "cannot write in";
    throw std::runtime_error(
        QString("%1 the data folder \"%2\"; choose another with --data").arg(fault, dataFolder).toStdString());
}
