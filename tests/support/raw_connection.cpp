/*
 * Speaks HTTP over a bare loopback socket, with requests built as plain bytes by the free
 * functions at the end. The constructor connects, Write sends, and the reading methods wait with
 * poll before they touch the socket, so silence ends in a timeout instead of a hang. _isOpen
 * carries the state between them: a failed connection or send, or the server's closing, turns it
 * false, and nothing turns it true again.
 */
#include "support/raw_connection.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

RawConnection::RawConnection(int port, int receiveBytes) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Before connecting, so that the window offered to the server is that small from the start.
    if (_socket >= 0 && receiveBytes > 0)
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A refused connection does not throw; the object is left with isOpen() false, and Write then
    // sends nothing.
    _isOpen = _socket >= 0 && ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

RawConnection::~RawConnection() {
    if (_socket >= 0)
        ::close(_socket);
}

bool RawConnection::Write(const QByteArray& bytes) {
    // send may take only part of the bytes, so each round goes on from `sent`. MSG_NOSIGNAL turns
    // a write to a closed connection into an error instead of a SIGPIPE that would end the
    // process.
    for (qsizetype sent = 0; _isOpen && sent < bytes.size();) {
        const ssize_t count = ::send(_socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        _isOpen = count > 0;
        sent += std::max<ssize_t>(count, 0);
    }
    return _isOpen;
}

bool RawConnection::HasSpoken(int millis) {
    pollfd polled{_socket, POLLIN, 0};
    // poll also reports a hang-up or an error, so a positive result does not promise that there
    // are bytes to read.
    return _socket >= 0 && ::poll(&polled, 1, millis) > 0;
}

QByteArray RawConnection::ReadSome(int millis) {
    std::array<char, 64 * 1024> chunk{};
    // A timeout counts as -1 and leaves the connection open; only a recv of 0, the server's
    // orderly close, marks it closed. Both give an empty result.
    const ssize_t count = HasSpoken(millis) ? ::recv(_socket, chunk.data(), chunk.size(), 0) : -1;
    _isOpen = _isOpen && count != 0;
    return {chunk.data(), std::max<qsizetype>(count, 0)};
}

QByteArray RawConnection::ReadAll(int patienceMillis) {
    QByteArray reply;
    for (QByteArray piece; !(piece = ReadSome(patienceMillis)).isEmpty();)
        reply += piece;
    // An empty piece may mean a hang-up or mere silence, and either way the connection counts as
    // finished from here on.
    _isOpen = false;
    return reply;
}

void RawConnection::Reset() {
    // Lingering for zero seconds makes close send a reset instead of the usual orderly ending.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(_socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    ::close(_socket);
    // Keeps the destructor from closing the same descriptor number again, which may by then belong
    // to another file.
    _socket = -1;
    _isOpen = false;
}

QByteArray Head(const QByteArray& target, const QList<QByteArray>& headers, const QByteArray& method) {
    // The headers are joined with nothing between them, so each must bring its own "\r\n", as
    // LengthHeader's does.
    return method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers.join("") + "\r\n";
}

QByteArray LengthHeader(qsizetype bytes) {
    return "Content-Length: " + QByteArray::number(bytes) + "\r\n";
}

QByteArray WholeRequest(const QByteArray& target, QList<QByteArray> headers, const QByteArray& body) {
    headers << LengthHeader(body.size());
    return Head(target, headers) + body;
}
