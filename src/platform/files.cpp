#include "platform/files.h"

#include "codec/whole_file.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace platform {

namespace {

/// A write that fails is logged once, and again only after one to the same file has succeeded: the app goes on
/// writing to a full disk, some files once a frame.
bool Reported(const QString& path, const QString& failure) {
    static QMutex mutex;
    static QSet<QString> failing;
    const QMutexLocker lock(&mutex);
    if (failure.isEmpty())
        failing.remove(path);
    else if (!failing.contains(path)) {
        failing.insert(path);
        qWarning().noquote() << "Cannot write" << path + ":" << failure;
    }
    return failure.isEmpty();
}

bool Reported(const QString& path, std::error_code failure) {
    return Reported(path, failure ? QString::fromStdString(failure.message()) : QString());
}

} // namespace

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers) {
    return Reported(path, codec::ReplaceWholeFile(path, bytes, {.isPrivate = readers == Readers::OwnerOnly}));
}

bool ReplaceCachedFile(const QString& path, const QByteArray& bytes) {
    return Reported(path, codec::ReplaceWholeFile(path, bytes, {.isDurable = false}));
}

bool AppendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return Reported(path, file.errorString());
    const qint64 size = file.size();
    if (file.write(bytes) == bytes.size() && file.flush())
        return Reported(path, QString());
    const QString failure = file.errorString();
    file.resize(size); // what is appended is there whole or not at all
    return Reported(path, failure);
}

} // namespace platform
