/*
 * Carries a request to the backend, by a direct call or as bytes over a socket, and turns what
 * comes back into an `Answer`.
 */
#include "support/transport.h"

#include <QTcpSocket>

namespace {

// Holds for connecting and for each wait for more bytes, not for the exchange as a whole.
constexpr int PatienceMillis = 60'000;

} // namespace

// In "HTTP/1.1 404 Not Found" the status is the three characters from index 9. Everything after
// the blank line counts as the body, whatever length the headers give.
Answer ParseAnswer(const QByteArray& reply) {
    const qsizetype headersEnd = reply.indexOf("\r\n\r\n");
    if (!reply.startsWith("HTTP/1.1 ") || headersEnd < 0)
        return {};
    return {.status = reply.mid(9, 3).toInt(), .body = reply.mid(headersEnd + 4)};
}

codec::Json Answer::json() const {
    return codec::ParseJson(body).value_or(nullptr);
}

QString Answer::error() const {
    return codec::MemberText(codec::Member(json(), "error"), "message");
}

Answer InProcess::Send(const local_backend::Request& request) {
    const local_backend::Reply reply = _handle(request);
    return {.status = reply.status, .body = reply.body};
}

QByteArray ToHttp(const local_backend::Request& request) {
    QByteArray bytes = request.method + ' ' + request.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        bytes += name + ": " + value + "\r\n";
    if (request.method == "POST")
        bytes += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    return bytes + "\r\n" + request.body;
}

Answer OverHttp::Send(const local_backend::Request& request) {
    return Exchange(_port, ToHttp(request));
}

Answer Exchange(int port, const QByteArray& bytes) {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    if (!socket.waitForConnected(PatienceMillis))
        return {};
    socket.write(bytes);
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(PatienceMillis))
        reply += socket.readAll();
    // The last bytes may arrive together with the hang-up, which ends the loop before they are
    // read.
    return ParseAnswer(reply + socket.readAll());
}
