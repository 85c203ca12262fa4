#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

class Dispatcher;

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came; `error` then says why.
    QByteArray body;
    QString error;

    bool ok() const { return status >= 200 && status < 300; }
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

/// Carries requests to a server. It may answer on the main thread at any time, or never.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual void Send(const HttpRequest& request, HttpCompletion answer) = 0;
    /// Blocks until the requests under way are answered, or for `seconds` at most.
    virtual void Drain(double seconds) = 0;
};

/// Requests over HTTP, and reads of "file://" addresses, that always end.
class Http {
public:
    static constexpr double DefaultTimeout = 75;

    Http(Dispatcher& dispatcher, HttpTransport& transport) : _dispatcher(dispatcher), _transport(transport) {}

    /// `done` is called exactly once, from the dispatcher: with the answer, or with an error after `timeout` seconds.
    void Send(const HttpRequest& request, HttpCompletion done, double timeout = DefaultTimeout);

    /// Gives the requests under way, and those that their answers lead to, up to `seconds` to finish. For quitting.
    void Drain(double seconds);

private:
    Dispatcher& _dispatcher;
    HttpTransport& _transport;
    /// Shared with the transport's answers, which may outlive this object.
    std::shared_ptr<int> _underWay = std::make_shared<int>(0);
};

} // namespace platform
