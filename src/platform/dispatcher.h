#pragma once

#include <functional>
#include <map>
#include <utility>

namespace platform {

class Clock;

/// Calls that wait for their time. The engine runs the due ones once a frame. Main thread only.
class Dispatcher {
public:
    /// Names one waiting call: its time, and its place among the calls of that time.
    using Ticket = std::pair<double, unsigned long long>;

    explicit Dispatcher(const Clock& clock) : _clock(clock) {}

    Ticket After(double seconds, std::function<void()> call);
    Ticket Post(std::function<void()> call) { return After(0, std::move(call)); }
    void Cancel(const Ticket& ticket) { _calls.erase(ticket); }

    /// Calls posted from here wait for the next run.
    void RunDue();

private:
    const Clock& _clock;
    std::map<Ticket, std::function<void()>> _calls;
    unsigned long long _posted = 0;
};

} // namespace platform
