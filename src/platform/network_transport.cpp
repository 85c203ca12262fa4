#include "platform/network_transport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>

namespace platform {

namespace {

constexpr qint64 LargestReply = qint64(32) << 20;

HttpResponse ResponseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body that broke off comes with its good status; it is no answer.
    const bool brokeOff = status < 300 && reply.error() != QNetworkReply::NoError;
    if (status == 0 || brokeOff)
        return {.error = reply.errorString().replace(reply.url().toString(), reply.url().host())};
    return {.status = status, .body = reply.isOpen() ? reply.readAll() : QByteArray()};
}

} // namespace

bool IsLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

NetworkTransport::NetworkTransport() = default;
NetworkTransport::~NetworkTransport() = default;

void NetworkTransport::Send(const HttpRequest& request, HttpCompletion answer) {
    const QString scheme = request.url.scheme();
    if (scheme != "https" && !(scheme == "http" && IsLoopback(request.url)))
        return answer({.error = "Only https addresses, and http addresses of this machine, can be used."});

    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();
    _network->setProxy(IsLoopback(request.url) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

    QNetworkRequest wire(request.url);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    wire.setTransferTimeout(int(Http::DefaultTimeout * 1000));
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        wire.setRawHeader(name, value);

    ++_underWay;
    QNetworkReply* reply = _network->sendCustomRequest(wire, request.method, request.body);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > LargestReply)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, answer = std::move(answer)] {
        --_underWay;
        reply->deleteLater();
        answer(ResponseOf(*reply));
    });
}

void NetworkTransport::Drain(double seconds) {
    const QDeadlineTimer deadline(qint64(seconds * 1000));
    while (_underWay > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
}

} // namespace platform
