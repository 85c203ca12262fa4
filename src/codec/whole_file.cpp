#include "codec/whole_file.h"

#include "codec/write_all.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace codec {
namespace {

std::error_code Reason() {
    return {errno, std::generic_category()};
}

/// Makes a rename lasting. A folder that cannot be opened for it is no reason to call the write failed.
void SyncFolder(const QByteArray& folder) {
    const int handle = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

} // namespace

std::error_code ReplaceWholeFile(const QString& path, const QByteArray& bytes, FileWrite how) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return Reason();
    std::error_code failure;
    if (fchmod(file, how.isPrivate ? 0600 : 0644) != 0 || !WriteAll(file, bytes) || (how.isDurable && fsync(file) != 0))
        failure = Reason();
    if (close(file) != 0 && !failure)
        failure = Reason();
    if (!failure && rename(temporary.constData(), target.constData()) != 0)
        failure = Reason();
    if (failure) {
        unlink(temporary.constData());
        return failure;
    }
    if (how.isDurable)
        SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    return {};
}

} // namespace codec
