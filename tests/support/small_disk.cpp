/*
 * Gives a test a folder where space runs out on demand. PrepareProcess tries once to move the
 * process into mounts of its own; if that works, each SmallDisk mounts a tmpfs of the wanted size,
 * and Fill uses it up with a ballast file that Free removes. Otherwise the disk is imitated by a
 * limit on the size of files, which holds for the whole process and for each file separately, not
 * for their sum. The destructor unmounts the disk or lifts the limit.
 */
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace {

// Stays false until PrepareProcess succeeds, and every disk made before then uses the file size
// limit.
bool canMount = false;

bool WriteLine(const char* path, const QByteArray& line) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(line) == line.size();
}

/// As root a namespace of mounts is enough; otherwise the process becomes root of a user namespace of its own first.
bool EnterOwnMounts() {
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    // Read before unshare, because inside the new user namespace the ids have no mapping yet and
    // would read as the overflow id.
    const QByteArray uid = QByteArray::number(geteuid());
    const QByteArray gid = QByteArray::number(getegid());
    // The order matters: without privileges the kernel accepts a gid_map only after setgroups is
    // denied. Each map holds a single id that keeps its number, such as "1000 1000 1".
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteLine("/proc/self/setgroups", "deny") &&
           WriteLine("/proc/self/uid_map", uid + ' ' + uid + " 1") &&
           WriteLine("/proc/self/gid_map", gid + ' ' + gid + " 1");
}

void LimitFileSize(qint64 bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so it can be raised again later; a negative size puts it back to
    // the hard limit.
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

} // namespace

// Call it before the process starts other threads, since a process with several threads may not
// enter a new user namespace.
bool SmallDisk::PrepareProcess() {
    // A mount that could spread back to the machine's own namespace would be a real mount on the machine.
    canMount = EnterOwnMounts() && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return canMount;
}

SmallDisk::SmallDisk(qint64 bytes) : _bytes(bytes) {
    if (!_mountPoint.isValid())
        throw std::runtime_error("cannot make a folder for a small disk");
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    _isReal = canMount && mount("tmpfs", QFile::encodeName(_mountPoint.path()), "tmpfs", MS_NOSUID | MS_NODEV,
                                options.constData()) == 0;
    if (!_isReal) {
        // By default this signal ends the process when a file outgrows the limit; ignored, the
        // write fails with an error that the tested code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(bytes);
    }
    // The data has a folder of its own, so the ballast beside it never shows up among the files
    // under test.
    _path = _mountPoint.filePath("data");
    if (!QDir().mkpath(_path))
        throw std::runtime_error("cannot make a folder on a small disk");
}

SmallDisk::~SmallDisk() {
    if (_isReal)
        umount2(QFile::encodeName(_mountPoint.path()), MNT_DETACH);
    else
        LimitFileSize(-1);
}

qint64 SmallDisk::freeBytes() const {
    struct statvfs disk{};
    // -1 stands for "unknown", both for an imitated disk and for a failed query.
    if (!_isReal || statvfs(QFile::encodeName(_path), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

void SmallDisk::Fill(qint64 bytesLeft) {
    if (!_isReal)
        return LimitFileSize(bytesLeft);
    // Appending lets a repeated Fill add to the ballast already there.
    const int ballast =
        open(QFile::encodeName(_mountPoint.filePath("ballast")), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (ballast < 0)
        return;
    // Large pieces first, then ever smaller ones for the rest of the last page.
    static const std::array<char, 1 << 16> Zeros{};
    // With 69632 bytes free and none to be left, one piece of 65536 and one of 4096 use up
    // everything, and the smaller sizes write nothing. A failed write also ends a size's turn.
    for (const qint64 piece : {qint64(1) << 16, qint64(1) << 12, qint64(1) << 8, qint64(1)}) {
        while (freeBytes() - piece >= bytesLeft && write(ballast, Zeros.data(), size_t(piece)) > 0) {
        }
    }
    close(ballast);
}

void SmallDisk::Free() {
    if (_isReal)
        QFile::remove(_mountPoint.filePath("ballast"));
    else
        LimitFileSize(_bytes);
}
