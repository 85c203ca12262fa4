/*
 * Speaks HTTP/1.1 over a plain socket: Send builds the request's text, Exchange carries it and
 * gathers the reply, and Parsed splits that into status and body. Without a connection, or without
 * a whole head in the reply, the status stays 0.
 */
#include "wire.h"

#include <QTcpSocket>

namespace {

constexpr int PatienceMillis = 60'000;

Answer Parsed(const QByteArray& reply) {
    const qsizetype headersEnd = reply.indexOf("\r\n\r\n");
    if (!reply.startsWith("HTTP/1.1 ") || headersEnd < 0)
        return {};
    return {.status = reply.mid(9, 3).toInt(), .body = reply.mid(headersEnd + 4)};
}

} // namespace

codec::Json Answer::json() const {
    return codec::ParseJson(body).value_or(nullptr);
}

QString Answer::error() const {
    return codec::MemberText(codec::Member(json(), "error"), "message");
}

Answer Exchange(int port, const QByteArray& request) {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    if (!socket.waitForConnected(PatienceMillis))
        return {};
    socket.write(request);
    QByteArray reply;
    // A wait ends when bytes come, when the server hangs up, or after a minute of silence. Bytes
    // that came in with the hang-up are still in the socket then, and the last readAll picks them
    // up.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(PatienceMillis))
        reply += socket.readAll();
    return Parsed(reply + socket.readAll());
}

Answer Send(int port, const QByteArray& method, const QByteArray& target, const QByteArray& body,
            const Headers& headers) {
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    if (method == "POST")
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return Exchange(port, request + "\r\n" + body);
}
