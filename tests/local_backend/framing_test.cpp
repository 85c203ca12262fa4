/*
 * Feeds whole, partial and malformed requests to `RequestEnd`, which gives the offset just past
 * the first whole request, or -1 while more bytes are needed.
 */
#include "local_backend/framing.h"

#include <gtest/gtest.h>

namespace {

using local_backend::RequestEnd;

TEST(Framing, FindsTheEndOfAWholeRequestOnly) {
    const QByteArray get = "GET /a HTTP/1.1\r\nHost: x\r\n\r\n";
    const QByteArray post = "POST /a HTTP/1.1\r\ncontent-length: 5\r\n\r\n";
    const QByteArray chunked = "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        QByteArray bytes;
        qsizetype end;
    } cases[] = {{"GET /a HTTP/1.1\r\nHost:", -1},
                 {get + "GET /b", get.size()},
                 {post + "1234", -1},
                 {post + "12345", post.size() + 5},
                 {post + "12345GET", post.size() + 5},
                 {"POST /a HTTP/1.1\r\nContent-Length: 11\r\n\r\n", 40},
                 {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\nx", 40},
                 {chunked + "3\r\nabc\r\n", -1},
                 {chunked + "3\r\nabc\r\n0\r\n", -1},
                 {chunked + "3;x=y\r\nabc\r\n0\r\n\r\nnext", chunked.size() + 17},
                 {chunked + "3\r\nabc\r\n0\r\nTrailer: 1\r\n\r\nnext", chunked.size() + 25},
                 {chunked + "zz\r\nabc", chunked.size() + 4}};
    // Bodies may have 10 bytes here. A declared length of 11 or -1 ends the request right after
    // its head, at 18 + 20 + 2 = 40, without waiting for a body; a chunk size that is no number
    // ends it after that line.
    for (const auto& [bytes, end] : cases)
        EXPECT_EQ(RequestEnd(bytes, 10), end) << bytes.toStdString();
}

} // namespace
