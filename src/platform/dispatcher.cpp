#include "platform/dispatcher.h"

#include "platform/clock.h"
#include "platform/guarded.h"

namespace platform {

Dispatcher::Ticket Dispatcher::After(double seconds, std::function<void()> call) {
    const Ticket ticket{_clock.seconds() + seconds, ++_posted};
    _calls.emplace(ticket, std::move(call));
    return ticket;
}

void Dispatcher::RunDue() {
    const Ticket last{_clock.seconds(), _posted};
    while (!_calls.empty() && _calls.begin()->first <= last) {
        const auto due = _calls.extract(_calls.begin());
        Guarded(due.mapped());
    }
}

} // namespace platform
