/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. Mode,
 * bytes and sync must all succeed before the rename, and a failure up to then removes the
 * temporary and leaves the target alone. A durable write also syncs the folder after the rename.
 * The cleanup functions find temporaries of a killed process by the same suffix length that the
 * writer uses, so the two must change together.
 */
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

// Call it right after the failed call, before another one can change errno.
std::error_code Reason() {
    return {errno, std::generic_category()};
}

/// The process's umask, read without setting it, as another thread may be making files meanwhile.
mode_t CurrentUmask() {
    constexpr mode_t Usual = 022;
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return Usual;
    // The loop ends on an empty line and not on a size, as files under /proc report a size of 0.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("Umask:")) {
            bool isNumber = false;
            // The mask is in octal: "0022" is read as 022.
            const uint mask = line.mid(qstrlen("Umask:")).trimmed().toUInt(&isNumber, 8);
            return isNumber ? mode_t(mask) : Usual;
        }
    }
    return Usual;
}

/// The replaced file's mode, or else what a new file gets under the umask. A private file is its owner's alone.
mode_t ModeFor(const QByteArray& target, bool isPrivate) {
    constexpr mode_t NewFile = 0666;
    constexpr mode_t OwnerOnly = 0600;
    struct stat old{};
    // A new file under umask 022 gets 0666 & ~022 = 0644. Anything but a regular file at the
    // target counts as no file.
    const mode_t mode =
        stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode & 07777 : NewFile & ~CurrentUmask();
    // The mask only takes rights away: 0644 becomes 0600, while 0400 stays 0400.
    return isPrivate ? mode & OwnerOnly : mode;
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
    // It has to be in the target's folder, as a rename works only within one file system. mkostemp
    // writes the chosen name over the X's in this buffer, which later serves the rename and the
    // unlink.
    QByteArray temporary = target + '.' + TemporarySuffix;
    const int file = calls.makeTemporary(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return Reason();
    std::error_code failure;
    // The mode is set before any byte is written, so the content is not exposed under a wrong
    // mode. The chain stops at the first failure, whose errno is then still there to read.
    if (fchmod(file, ModeFor(target, how.isPrivate)) != 0 || !WriteAll(file, bytes, calls.write) ||
        (how.isDurable && calls.sync(file) != 0))
        failure = Reason();
    // The file is closed even after a failure, but an earlier reason is kept. Close can itself
    // report a late write error, so it has to come before the rename.
    if (calls.close(file) != 0 && !failure)
        failure = Reason();
    if (!failure && calls.rename(temporary.constData(), target.constData()) != 0)
        failure = Reason();
    if (failure) {
        unlink(temporary.constData());
        return failure;
    }
    // Syncing the file does not cover its new name, which is an entry in the folder.
    if (how.isDurable)
        SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()), calls);
    return {};
}

void RemoveLeftovers(const QString& folder, const std::function<bool(const QString& name)>& isReplaced) {
    RemoveLeftovers(folder, [&](const QString& replaced, const QString&) { return isReplaced(replaced); });
}

void RemoveLeftovers(const QString& folder,
                     const std::function<bool(const QString& replaced, const QString& leftover)>& isLeftover) {
    // For "settings.json.a1B2c3" this captures "settings.json". The greedy first group leaves just
    // the last dot and six characters as the suffix.
    static const QRegularExpression Leftover(QString(R"(\A(.+)\.[A-Za-z0-9]{%1}\z)").arg(qstrlen(TemporarySuffix)));
    const QDir files(folder);
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = Leftover.match(name);
        if (match.hasMatch() && isLeftover(match.captured(1), name))
            QFile::remove(files.filePath(name));
    }
}

void RemoveLeftovers(const QString& path) {
    const QFileInfo file(path);
    RemoveLeftovers(file.path(), [name = file.fileName()](const QString& replaced) { return replaced == name; });
}

} // namespace codec
