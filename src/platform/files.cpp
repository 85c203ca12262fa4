#include "platform/files.h"

#include "codec/whole_file.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

FileRead ReadWholeFile(const QString& path) {
    // The files compiled in are Qt's alone, and are read whole or are missing.
    if (path.startsWith(':')) {
        QFile resource(path);
        if (!QFileInfo(path).isFile() || !resource.open(QIODevice::ReadOnly))
            return {.isMissing = true};
        return {.bytes = resource.readAll()};
    }
    const auto failed = [] { return FileRead{.failure = std::error_code(errno, std::generic_category())}; };
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead{.isMissing = true} : failed();
    const auto closing = qScopeGuard([file] { close(file); });
    struct stat status{};
    if (fstat(file, &status) != 0)
        return failed();
    if (!S_ISREG(status.st_mode))
        return {.failure = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                                        : std::errc::invalid_argument)};
    constexpr qsizetype Chunk = 64 * 1024;
    QByteArray bytes;
    while (true) {
        const qsizetype size = bytes.size();
        bytes.resize(size + Chunk);
        const ssize_t count = read(file, bytes.data() + size, Chunk);
        if (count < 0) {
            if (errno == EINTR) {
                bytes.resize(size);
                continue;
            }
            return failed();
        }
        bytes.resize(size + count);
        if (count == 0)
            return {.bytes = bytes};
    }
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers) {
    return !TryReplaceFile(path, bytes, readers);
}

std::error_code TryReplaceFile(const QString& path, const QByteArray& bytes, Readers readers) {
    const std::error_code failure = codec::ReplaceWholeFile(path, bytes, {.isPrivate = readers == Readers::OwnerOnly});
    Reported(path, failure);
    return failure;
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
