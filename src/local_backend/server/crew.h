#pragma once

#include <QByteArray>
#include <boost/asio/thread_pool.hpp>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace local_backend {

/// A fixed number of threads that run jobs, sharing them fairly among callers: no caller has more than `share` jobs
/// at work, and its others wait in a queue of its own, so that one who sends many heavy requests waits for itself
/// alone. The queues need no bound of their own: a connection hands over one request at a time, and reads no more
/// until that request has been answered.
class Crew {
public:
    Crew(int workers, int share);
    ~Crew();
    Crew(const Crew&) = delete;

    void Add(const QByteArray& caller, std::function<void()> job);
    /// Waits for the jobs under way; those still queued are dropped.
    void Stop();

private:
    struct Caller {
        int atWork = 0;
        std::deque<std::function<void()>> waiting;
    };

    /// With the mutex held.
    void _Start(const QByteArray& caller, std::function<void()> job);
    void _Done(const QByteArray& caller);

    const int _share;
    std::mutex _mutex;
    std::map<QByteArray, Caller> _callers;
    bool _isStopping = false;
    std::optional<boost::asio::thread_pool> _pool;
};

} // namespace local_backend
