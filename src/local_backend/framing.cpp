/*
 * Finds where the first HTTP request in a buffer ends, from its chunk sizes or its Content-Length,
 * without decoding the body. No state is kept between calls, so each call reads the buffer from
 * its start.
 */
#include "local_backend/framing.h"

#include <QByteArrayList>

namespace local_backend {
namespace {

constexpr auto LineEnd = "\r\n";
constexpr auto HeadersEnd = "\r\n\r\n";

/// The value of the header, or null when there is none.
QByteArray Header(const QByteArray& headers, const QByteArray& name) {
    // Splitting at the line feed leaves a carriage return on each line, which trimming removes.
    // The first header of that name wins.
    for (const QByteArray& line : headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Steps from one size line to the next. For "5\r\nhello\r\n0\r\n\r\n" from 0, the first line ends
// at 1, next becomes 1 + 2 + 5 + 2 = 10, and the zero chunk ends the body at 15.
qsizetype ChunkedEnd(const QByteArray& bytes, qsizetype start) {
    for (qsizetype next = start;;) {
        const qsizetype lineEnd = bytes.indexOf(LineEnd, next);
        if (lineEnd < 0)
            return -1;
        bool isNumber = false;
        // The size is hexadecimal, and an extension may follow it after a semicolon.
        const qsizetype size = bytes.mid(next, lineEnd - next).split(';').first().trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0)
            return lineEnd + 2;
        if (size == 0) {
            // Trailers, if any, end with an empty line.
            const qsizetype end = bytes.mid(lineEnd, 4) == HeadersEnd ? lineEnd : bytes.indexOf(HeadersEnd, lineEnd);
            return end < 0 ? -1 : end + 4;
        }
        next = lineEnd + 2 + size + 2;
        if (next > bytes.size())
            return -1;
    }
}

} // namespace

qsizetype RequestEnd(const QByteArray& bytes, qsizetype mostBodyBytes) {
    const qsizetype headersEnd = bytes.indexOf(HeadersEnd);
    if (headersEnd < 0)
        return -1;
    const QByteArray headers = bytes.left(headersEnd);
    const qsizetype bodyStart = headersEnd + 4;
    // Comes first, so a chunked request's Content-Length is ignored.
    if (Header(headers, "Transfer-Encoding").toLower().contains("chunked"))
        return ChunkedEnd(bytes, bodyStart);
    const QByteArray length = Header(headers, "Content-Length");
    bool isNumber = false;
    const qsizetype bodySize = length.toLongLong(&isNumber);
    // Without a length there is no body, so the request ends with its headers.
    if (length.isNull() || !isNumber || bodySize < 0 || bodySize > mostBodyBytes)
        return bodyStart;
    return bytes.size() - bodyStart >= bodySize ? bodyStart + bodySize : -1;
}

} // namespace local_backend
