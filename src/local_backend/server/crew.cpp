/*
 * Runs jobs on a thread pool while counting them by caller: Add posts a job or queues it, and the
 * worker that ran it calls _Done, which posts that caller's next. One mutex guards the counts, the
 * queues and the stopping flag.
 */
#include "local_backend/server/crew.h"

#include <boost/asio/post.hpp>

namespace local_backend {

Crew::Crew(int workers, int share) : _share(share) {
    _pool.emplace(size_t(workers));
}

Crew::~Crew() {
    Stop();
}

void Crew::Add(const QByteArray& caller, std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    if (_isStopping)
        return;
    Caller& queue = _callers[caller];
    if (queue.atWork < _share)
        _Start(caller, std::move(job));
    else
        queue.waiting.push_back(std::move(job));
}

void Crew::Stop() {
    std::map<QByteArray, Caller> dropped;
    {
        const std::scoped_lock lock(_mutex);
        if (_isStopping)
            return;
        _isStopping = true;
        // Emptied under the lock, so that a job ending during the join finds no caller in _Done
        // and starts nothing more.
        dropped.swap(_callers);
    }
    _pool->stop();
    _pool->join();
    // The jobs that never ran go with the pool, here rather than on whichever thread destroys the crew.
    _pool.reset();
}

void Crew::_Start(const QByteArray& caller, std::function<void()> job) {
    ++_callers[caller].atWork;
    boost::asio::post(*_pool, [this, caller, job = std::move(job)]() mutable {
        job();
        // What the job captured is let go before _Done takes the mutex.
        job = {};
        _Done(caller);
    });
}

void Crew::_Done(const QByteArray& caller) {
    const std::scoped_lock lock(_mutex);
    const auto found = _callers.find(caller);
    if (found == _callers.end())
        return; // stopping
    Caller& queue = found->second;
    // With a share of 2 and a third job waiting, this goes from 2 to 1, and _Start brings it back
    // to 2.
    --queue.atWork;
    if (!queue.waiting.empty()) {
        std::function<void()> next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        _Start(caller, std::move(next));
    } else if (queue.atWork == 0) {
        _callers.erase(found);
    }
}

} // namespace local_backend
