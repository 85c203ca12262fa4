#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace attacks {

/// The backend's stretching of passwords, seen from outside: how many are under way, and a hold that keeps them there.
class Stretches {
public:
    /// Runs one stretch once no hold keeps it, or once the hold has outlasted its patience.
    void Run(const std::function<void()>& stretch);
    int underWay() const;
    /// From now on each stretch lasts at least `each`, as one of the real number of rounds does.
    void Pace(std::chrono::milliseconds each);
    /// Waits until `isReady`, asked at each change and every few milliseconds, for at most a few seconds. Says whether
    /// it came.
    bool WaitUntil(const std::function<bool(int underWay)>& isReady);

    /// While it lives, stretches wait before they begin.
    class Hold {
    public:
        explicit Hold(Stretches& stretches);
        Hold(const Hold&) = delete;
        ~Hold();

    private:
        Stretches& _stretches;
    };

private:
    using Clock = std::chrono::steady_clock;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    int _underWay = 0;
    bool _isHeld = false;
    Clock::time_point _heldUntil;
    std::chrono::milliseconds _pace{0};
};

} // namespace attacks
