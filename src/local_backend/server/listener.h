#pragma once

#include "local_backend/server/budget.h"
#include "local_backend/server/connection.h"
#include "local_backend/server/crew.h"
#include "local_backend/server/message.h"
#include "local_backend/server/slots.h"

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
    Listener(int port, const std::function<Reply(const Request&)>& handle,
             const std::function<Errand(const Request&)>& sort);
    ~Listener();
    Listener(const Listener&) = delete;

    int port() const { return _port; }
    size_t mostConnections() const { return _slots.capacity(); }

    /// Answers requests until `Stop`.
    void Run();
    /// From any thread, before `Run` or during it.
    void Stop();

private:
    /// Takes the next connection, while a slot is free or one can be made free.
    void _Accept();
    void _AcceptLater(std::chrono::milliseconds pause);
    /// The connection to close for a newcomer: first the longest idle of those that hold no request, then the one
    /// whose header has come slowest for its age.
    Connection* _Idlest() const;
    /// For `asking`, which the budget cannot hold with `bytes`: sheds the connection whose request, still arriving,
    /// has come slowest for its age, if slower than `asking`'s, unless `asking` has a reply to send; for a large
    /// share, only one that is slow.
    bool _MakeRoom(const Connection& asking, size_t bytes);

    std::optional<boost::asio::io_context> _io;
    std::optional<boost::asio::ip::tcp::acceptor> _acceptor;
    std::optional<boost::asio::steady_timer> _retry;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    bool _isAccepting = false;
    Budget _budget;
    Slots _slots;
    Crew _quick;
    Crew _signIns;
    Crew _signUps;
    Desk _desk;
};

} // namespace local_backend
