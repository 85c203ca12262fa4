#pragma once

#include "app_support/app_phone.h"

namespace soak {

/// Fails the phone when the app keeps from the user that something was not stored: an active address that the
/// backend does not hold, or settings that the phone's disk refuses without a word on screen; and when it says so of
/// settings that a disk with room has stored.
class ToldTruth {
public:
    /// Whether the phone's disk has been full since this run of the app began: the only reason in a soak that
    /// settings go unstored.
    std::function<bool()> wasDiskFull;

    /// Unstored settings are to be said within this long of the app's rest.
    static constexpr double SecondsAtRestToSayIt = 3;

    explicit ToldTruth(AppPhone& phone) : _phone(phone) {}

    /// A new run of the app begins.
    void OnLaunch();
    /// Between two frames, a few times a second.
    void Check();
    /// How often each was seen to be said.
    QString Report() const;

private:
    void _CheckAddress();
    void _CheckSettings(bool isAtRest);
    double _now() const { return _phone.machine.clock.seconds(); }

    AppPhone& _phone;
    QString _checkedAddress;   ///< the active address last found stored
    double _unsavedAtRest = 0; ///< seconds at rest with settings unstored and unsaid
    bool _isUnsavedSaid = false;
    bool _isUnsavedShown = false;
    double _lastCheck = 0;
    int _unsavedSaid = 0;
    int _addressesRefused = 0;
    bool _isRefusalShown = false;
};

} // namespace soak
