#pragma once

#include "platform/clock.h"

#include <functional>

/// A clock that moves only when told to.
class TestClock final : public platform::Clock {
public:
    double seconds() const override { return _seconds; }
    double epochMillis() const override { return startMillis + _seconds * 1000; }

    void Advance(double seconds) {
        _seconds += seconds;
        if (advanced)
            advanced();
    }

    double startMillis = 1'781'092'800'000; ///< Wednesday 10 June 2026, noon (UTC)
    std::function<void()> advanced;         ///< Lets the far end of the network keep time.

private:
    double _seconds = 0;
};
