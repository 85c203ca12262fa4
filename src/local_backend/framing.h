#pragma once

#include <QByteArray>

namespace local_backend {

/// Where the first HTTP request in `bytes` ends, or -1 while some of it has yet to arrive. A request that cannot be
/// read, or that announces a body of more than `mostBodyBytes`, ends with its headers, for the parser to refuse.
qsizetype RequestEnd(const QByteArray& bytes, qsizetype mostBodyBytes);

} // namespace local_backend
