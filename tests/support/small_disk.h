#pragma once

#include <QString>
#include <QTemporaryDir>

/// A folder on a filesystem of its own, of a few bytes, that fills up as a real disk does: a write that needs more
/// room than is left fails in the system call, with ENOSPC. Programs that the process starts see it at the same path.
///
/// It is a tmpfs, mounted in a mount namespace of the process's own, which `PrepareProcess` enters. Where that cannot
/// be had, a limit on the size of files (RLIMIT_FSIZE, with SIGXFSZ ignored) stands in: writes then fail with EFBIG
/// once a file would outgrow the disk, or at once while it is filled. `isReal` tells the two apart.
///
/// A long-running test process, such as the soak, calls `PrepareProcess` as the first line of its main, and may then
/// make, fill and free disks from any thread, at any time, while the app writes to them.
class SmallDisk {
public:
    /// Enters a mount namespace of the process's own, in which it may mount. It must be called while the process has
    /// a single thread. Gives whether small disks will be real.
    static bool PrepareProcess();

    explicit SmallDisk(qint64 bytes);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    const QString& path() const { return _path; }
    bool isReal() const { return _isReal; }
    qint64 freeBytes() const;

    /// Takes every byte that is left but `bytesLeft`, so that a write that needs more room fails.
    void Fill(qint64 bytesLeft = 0);
    /// Gives back what `Fill` took.
    void Free();

private:
    QTemporaryDir _mountPoint;
    QString _path;
    qint64 _bytes;
    bool _isReal = false;
};
