#pragma once

#include "local_backend/message.h"

#include <httplib.h>

#include <atomic>
#include <functional>

namespace local_backend {

/// HTTP on 127.0.0.1. It tends its connections itself, because the library's own loop neither limits what a request
/// may send nor notices a stop while a connection is idle.
class Listener final : private httplib::Server {
public:
    /// Connections queue from here on. Port 0 takes a free one. Throws when the port cannot be had.
    Listener(int port, const std::function<Reply(const Request&)>& handle);
    ~Listener() override;

    int port() const { return _port; }

    /// Answers requests until `Stop`.
    void Run();
    /// From any thread, before `Run` or during it.
    void Stop();

private:
    bool process_and_close_socket(socket_t socket) override;

    int _port = 0;
    /// A second handle on the listening socket, which stays valid when the library closes its own.
    int _door = -1;
    std::atomic<bool> _isStopping = false;
};

} // namespace local_backend
