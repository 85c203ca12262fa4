#pragma once

#include "local_backend/server/connection.h"
#include "local_backend/server/crew.h"
#include "local_backend/server/message.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <functional>
#include <optional>

namespace local_backend {

/// HTTP on 127.0.0.1. One thread reads and writes every connection, so that slow clients hold no thread, and a few
/// workers answer the requests that have arrived whole.
class Listener {
public:
    /// Connections queue from here on. Port 0 takes a free one. Throws when the port cannot be had.
    Listener(int port, const std::function<Reply(const Request&)>& handle);
    ~Listener();
    Listener(const Listener&) = delete;

    int port() const { return _port; }

    /// Answers requests until `Stop`.
    void Run();
    /// From any thread, before `Run` or during it.
    void Stop();

private:
    /// Takes the next connection, unless as many are open as are allowed; one that closes makes room again.
    void _Accept();

    std::optional<boost::asio::io_context> _io;
    std::optional<boost::asio::ip::tcp::acceptor> _acceptor;
    std::optional<boost::asio::steady_timer> _retry;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    bool _isAccepting = false;
    size_t _connections = 0;
    Crew _quick;
    Crew _slow;
    Desk _desk;
};

} // namespace local_backend
