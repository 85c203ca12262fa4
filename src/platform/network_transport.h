#pragma once

#include "platform/http.h"

class QNetworkAccessManager;

namespace platform {

/// Whether the address names this machine.
bool IsLoopback(const QUrl& url);

/// The real network. Certificates are always checked, and plain HTTP goes to loopback only.
class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport();
    ~NetworkTransport() override;

    void Send(const HttpRequest& request, HttpCompletion answer) override;
    void Drain(double seconds) override;

private:
    int _underWay = 0;
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace platform
