/*
 * Wraps each password stretch so that a test can count, delay or hold those under way. Threads in
 * `Run` and the test's thread share the fields under one mutex, and `_changed` wakes whoever waits
 * on them.
 */
#include "attacks/stretches.h"

#include <QScopeGuard>

using namespace std::chrono_literals;

namespace attacks {

namespace {

/// Longer than any wait for them, so that a test which fails still ends.
constexpr auto HoldPatience = 30s;
constexpr auto WaitPatience = 10s;
constexpr auto Poll = 5ms;

} // namespace

// The count rises before the wait, so held stretches are counted. The pace runs from the end of
// the hold: at 200 ms, a stretch of 50 ms sleeps 150 more, and one of 250 ms sleeps none.
void Stretches::Run(const std::function<void()>& stretch) {
    Clock::time_point paced;
    {
        std::unique_lock lock(_mutex);
        ++_underWay;
        _changed.notify_all();
        _changed.wait_until(lock, _heldUntil, [this] { return !_isHeld; });
        paced = Clock::now() + _pace;
    }
    // Lowers the count after the final sleep, and also if `stretch` throws.
    const auto done = qScopeGuard([this] {
        const std::scoped_lock lock(_mutex);
        --_underWay;
        _changed.notify_all();
    });
    stretch();
    std::this_thread::sleep_until(paced);
}

int Stretches::underWay() const {
    const std::scoped_lock lock(_mutex);
    return _underWay;
}

void Stretches::Pace(std::chrono::milliseconds each) {
    const std::scoped_lock lock(_mutex);
    _pace = each;
}

// `isReady` runs with the mutex locked, so it must not call `underWay`, which would lock it again.
// The poll catches conditions that change without a notification.
bool Stretches::WaitUntil(const std::function<bool(int underWay)>& isReady) {
    std::unique_lock lock(_mutex);
    for (const auto deadline = Clock::now() + WaitPatience; !isReady(_underWay); _changed.wait_for(lock, Poll)) {
        if (Clock::now() > deadline)
            return false;
    }
    return true;
}

// Stops only stretches that have yet to pass their wait; one already running goes on.
Stretches::Hold::Hold(Stretches& stretches) : _stretches(stretches) {
    const std::scoped_lock lock(_stretches._mutex);
    _stretches._isHeld = true;
    _stretches._heldUntil = Clock::now() + HoldPatience;
}

Stretches::Hold::~Hold() {
    const std::scoped_lock lock(_stretches._mutex);
    _stretches._isHeld = false;
    // Without this, held stretches would sleep on until `_heldUntil`.
    _stretches._changed.notify_all();
}

} // namespace attacks
