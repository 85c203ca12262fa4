#include "platform/files.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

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
    if (!written)
        qWarning().noquote() << "Cannot write" << path + ":" << file.errorString();
    return written;
}

} // namespace platform
