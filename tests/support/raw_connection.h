#pragma once

#include "support/transport.h"

#include <QByteArray>
#include <QList>

/// A blocking connection of its own to 127.0.0.1 that sends and reads raw bytes, as a hostile client does; closed when
/// it ends.
class RawConnection {
public:
    /// A `receiveBytes` above 0 keeps the socket's receive buffer that small, as a reader who reads nothing would.
    explicit RawConnection(int port, int receiveBytes = 0);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;

    bool isOpen() const { return _isOpen; }

    /// False once the server has closed the connection.
    bool Write(const QByteArray& bytes);
    /// Whether the server has hung up, or sent something, within `millis`.
    bool HasSpoken(int millis = 0);
    /// What has come within `millis`, up to 64 KB, without waiting for more.
    QByteArray ReadSome(int millis);
    /// All that comes until the server hangs up, or until nothing has come for `patienceMillis`.
    QByteArray ReadAll(int patienceMillis = 60'000);
    Answer Read(int patienceMillis = 60'000) { return ParseAnswer(ReadAll(patienceMillis)); }
    /// Closes at once and drops what the server was still sending, as a client that gives up does.
    void Reset();

private:
    int _socket;
    bool _isOpen = false;
};

/// A request's head, asking for the connection to be closed after the reply.
QByteArray Head(const QByteArray& target, const QList<QByteArray>& headers = {}, const QByteArray& method = "POST");
QByteArray LengthHeader(qsizetype bytes);
/// A whole request, with the length of its body declared.
QByteArray WholeRequest(const QByteArray& target, QList<QByteArray> headers, const QByteArray& body);

inline const QByteArray Chunked = "Transfer-Encoding: chunked\r\n";
