#include "local_backend/server/crew.h"

namespace local_backend {

Crew::Crew(int workers) {
    for (int index = 0; index < workers; ++index)
        _workers.emplace_back([this] { _Work(); });
}

Crew::~Crew() {
    Stop();
}

void Crew::Add(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        if (_isStopping)
            return;
        _jobs.push_back(std::move(job));
    }
    _hasWork.notify_one();
}

void Crew::Stop() {
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
        dropped.swap(_jobs);
    }
    _hasWork.notify_all();
    for (std::thread& worker : _workers) {
        if (worker.joinable())
            worker.join();
    }
}

void Crew::_Work() {
    for (std::unique_lock lock(_mutex);; lock.lock()) {
        _hasWork.wait(lock, [&] { return _isStopping || !_jobs.empty(); });
        if (_isStopping)
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace local_backend
