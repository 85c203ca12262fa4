#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace local_backend {

/// A client's connection, with what it has sent and what it is to be sent. Closes the socket when it ends.
struct Link {
    explicit Link(int socket) : socket(socket) {}
    Link(const Link&) = delete;
    ~Link();

    const int socket;
    QByteArray received;
    QByteArray reply;
    qsizetype replySent = 0;
    bool isClosing = false; ///< once the reply has gone
    /// Closing, but still reading what comes, for a socket closed on unread bytes would lose the reply.
    bool isDraining = false;
    std::chrono::steady_clock::time_point deadline;
};

/// Reads requests and writes replies for every connection from one thread, so that a client who sends slowly, or
/// reads slowly, holds no thread at all. A request is handed on once it has all arrived.
class Reception {
public:
    /// `ready` takes each whole request; it is called from the reception's thread and must not wait.
    explicit Reception(std::function<void(std::unique_ptr<Link>)> ready);
    ~Reception();

    /// From any thread, before `Run` or during it.
    void Admit(int socket);
    /// Sends the reply that has been put in the link, and then waits for its next request.
    void Return(std::unique_ptr<Link> link);

    /// Until `Stop`; then it closes every connection.
    void Run();
    void Stop();

private:
    void _Take(std::unique_ptr<Link> link);
    void _Shed();
    void _Receive(std::unique_ptr<Link>& link);
    void _Send(std::unique_ptr<Link>& link);
    void _Wake();

    const std::function<void(std::unique_ptr<Link>)> _ready;
    const int _wake;
    std::atomic<bool> _isStopping = false;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Link>> _arrivals;
    /// Only the reception's thread touches these.
    std::vector<std::unique_ptr<Link>> _links;
};

} // namespace local_backend
