#include "platform/files.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

namespace platform {

namespace {

bool Reported(bool isWritten, const QString& path, const QFileDevice& file) {
    if (!isWritten)
        qWarning().noquote() << "Cannot write" << path + ":" << file.errorString();
    return isWritten;
}

} // namespace

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (readers == Readers::Anyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(bytes) == bytes.size() && file.commit();
    return Reported(written, path, file);
}

bool ReplaceCachedFile(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(path);
    const bool written = file.open() && file.write(bytes) == bytes.size() && file.flush() &&
                         std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0;
    return Reported(written, path, file);
}

} // namespace platform
