#pragma once

#include "local_backend/message.h"
#include "local_backend/reception.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace local_backend {

/// HTTP on 127.0.0.1. The library only parses and answers requests: a reception reads and writes every connection, so
/// that slow clients hold no thread, and a few workers answer the requests that have arrived whole.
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
    /// Workers and the requests that wait for them.
    struct Crew {
        std::condition_variable hasWork;
        std::deque<std::unique_ptr<Link>> work;
    };

    bool process_and_close_socket(socket_t socket) override;
    void _Work(Crew& crew);
    void _Answer(std::unique_ptr<Link> link);

    int _port = 0;
    /// A second handle on the listening socket, which stays valid when the library closes its own.
    int _door = -1;
    std::atomic<bool> _isStopping = false;
    Reception _reception;
    std::mutex _mutex;
    Crew _quick;
    /// For the requests that stretch a password, so that however many there are, the others need not wait for them.
    Crew _slow;
    std::vector<std::thread> _workers;
};

} // namespace local_backend
