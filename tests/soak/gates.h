#pragma once

#include "app_support/app_phone.h"

namespace soak {

/// Fails the phone when the app offers what its own rule holds back: the account tab, which only a registered and
/// verified user may open.
class Gates {
public:
    explicit Gates(AppPhone& phone) : _phone(phone) {}

    /// Between two frames, a few times a second.
    void Check();

private:
    double _now() const { return _phone.machine.clock.seconds(); }

    AppPhone& _phone;
    double _accountOpenSince = -1; ///< when the account tab was first seen open to a user who may not open it
};

} // namespace soak
