#pragma once

#include "codec/json.h"
#include "local_backend/server/message.h"

#include <QByteArray>

#include <functional>

/// What came back for one request. A status of 0 means that no answer came at all.
struct Answer {
    int status = 0;
    QByteArray body;

    /// Null when the body is no JSON.
    codec::Json json() const;
    /// The wire's error message; empty when there is none.
    QString error() const;
};

/// How a request reaches the backend: through its handler in this process, or over HTTP as any client sends it.
class Transport {
public:
    virtual ~Transport() = default;
    /// May be called from several threads at once.
    virtual Answer Send(const local_backend::Request& request) = 0;
};

/// Straight to a handler, such as `Backend::Handle`, or one that a test wraps.
class InProcess : public Transport {
public:
    using Handler = std::function<local_backend::Reply(const local_backend::Request&)>;

    explicit InProcess(Handler handle) : _handle(std::move(handle)) {}
    Answer Send(const local_backend::Request& request) override;

private:
    Handler _handle;
};

/// On a connection of its own to 127.0.0.1, asking for it to be closed after the reply.
class OverHttp : public Transport {
public:
    explicit OverHttp(int port) : _port(port) {}
    Answer Send(const local_backend::Request& request) override;

private:
    int _port;
};

/// The request as a client sends it over HTTP, asking for the connection to be closed after the reply.
QByteArray ToHttp(const local_backend::Request& request);

/// The first reply in what a server sent; a status of 0 when it holds none.
Answer ParseAnswer(const QByteArray& reply);

/// Sends the bytes as they stand on a connection of their own, and reads the reply until the server hangs up.
Answer Exchange(int port, const QByteArray& bytes);
