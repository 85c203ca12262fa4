#pragma once

#include <QByteArray>

namespace local_backend {

/// Where the first HTTP request in `bytes` ends, or -1 while some of it has yet to arrive. A request that cannot be
/// read, or whose length says more than `mostBodyBytes`, ends where that shows, for the parser to refuse. A chunked
/// body is waited for whole.
qsizetype RequestEnd(const QByteArray& bytes, qsizetype mostBodyBytes);

} // namespace local_backend
