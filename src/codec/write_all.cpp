/*
 * Repeats a write call until all bytes are taken, moving on by as many as each call reports.
 */
#include "codec/write_all.h"

#include <algorithm>
#include <cerrno>

namespace codec {

bool WriteAll(int file, const QByteArray& bytes, const WriteCall& write) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted call returns -1, which counts as 0 here, so the same bytes are offered
        // again.
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

} // namespace codec
