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
    bool process_and_close_socket(socket_t socket) override;
    void _Work();
    void _Answer(std::unique_ptr<Link> link);

    int _port = 0;
    /// A second handle on the listening socket, which stays valid when the library closes its own.
    int _door = -1;
    std::atomic<bool> _isStopping = false;
    Reception _reception;
    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::deque<std::unique_ptr<Link>> _work;
    std::vector<std::thread> _workers;
};

} // namespace local_backend
