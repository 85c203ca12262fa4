#include "codec/whole_file.h"

#include "codec/write_all.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace codec {
namespace {

/// What mkostemp puts in place of the six X.
constexpr auto TemporarySuffix = "XXXXXX";

std::error_code Reason() {
    return {errno, std::generic_category()};
}

/// Makes a rename lasting. A folder that cannot be opened or synced for it is no reason to call the write failed.
void SyncFolder(const QByteArray& folder, const FileCalls& calls) {
    const int handle = calls.openFolder(folder.constData());
    if (handle >= 0) {
        calls.syncFolder(handle);
        calls.closeFolder(handle);
    }
}

} // namespace

std::error_code ReplaceWholeFile(const QString& path, const QByteArray& bytes, FileWrite how) {
    static const FileCalls System;
    return ReplaceWholeFile(path, bytes, how, System);
}

std::error_code ReplaceWholeFile(const QString& path, const QByteArray& bytes, FileWrite how, const FileCalls& calls) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + '.' + TemporarySuffix;
    const int file = calls.makeTemporary(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return Reason();
    std::error_code failure;
    if (fchmod(file, how.isPrivate ? 0600 : 0644) != 0 || !WriteAll(file, bytes, calls.write) ||
        (how.isDurable && calls.sync(file) != 0))
        failure = Reason();
    if (calls.close(file) != 0 && !failure)
        failure = Reason();
    if (!failure && calls.rename(temporary.constData(), target.constData()) != 0)
        failure = Reason();
    if (failure) {
        unlink(temporary.constData());
        return failure;
    }
    if (how.isDurable)
        SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()), calls);
    return {};
}

void RemoveLeftovers(const QString& folder, const std::function<bool(const QString& name)>& isReplaced) {
    static const QRegularExpression Leftover(QString(R"(\A(.+)\.[A-Za-z0-9]{%1}\z)").arg(qstrlen(TemporarySuffix)));
    const QDir files(folder);
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = Leftover.match(name);
        if (match.hasMatch() && isReplaced(match.captured(1)))
            QFile::remove(files.filePath(name));
    }
}

void RemoveLeftovers(const QString& path) {
    const QFileInfo file(path);
    RemoveLeftovers(file.path(), [name = file.fileName()](const QString& replaced) { return replaced == name; });
}

} // namespace codec
