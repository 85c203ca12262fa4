#pragma once

#include "app_support/app_phone.h"

#include <set>

namespace soak {

/// Watches the running app, and fails the phone when it throws, freezes, goes blank or piles up objects.
class Inspector {
public:
    /// An app that has been busy for this long is to be spared further mishaps.
    static constexpr double LongWait = 30;

    explicit Inspector(AppPhone& phone) : _phone(phone) {}

    /// A new run of the app begins.
    void OnLaunch();
    /// Between two frames, a few times a second.
    void Check();
    /// When the app is at rest on a tab, with nothing open.
    void CountObjects();

    /// The splash after a failed start-up, or the locked screen: only a restart leads on.
    bool isAtDeadEnd() const;
    double busySeconds() const { return _now() - _busySince; }
    const std::set<QString>& screensReached() const { return _screensReached; }

private:
    double _now() const { return _phone.machine.clock.seconds(); }

    AppPhone& _phone;
    double _busySince = 0;
    double _blankSince = 0;
    std::optional<int> _firstCount;
    qsizetype _longestList = 0;
    std::set<QString> _screensReached;
};

} // namespace soak
