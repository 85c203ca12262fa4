#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace local_backend {

/// A fixed number of threads that run jobs in the order given. The queue needs no bound of its own: a connection
/// hands it one request at a time, and reads no more until that request has been answered.
class Crew {
public:
    explicit Crew(int workers);
    ~Crew();
    Crew(const Crew&) = delete;

    void Add(std::function<void()> job);
    /// Waits for the jobs under way; those still queued are dropped.
    void Stop();

private:
    void _Work();

    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::deque<std::function<void()>> _jobs;
    bool _isStopping = false;
    std::vector<std::thread> _workers;
};

} // namespace local_backend
