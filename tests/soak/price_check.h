#pragma once

#include "app_support/app_phone.h"

namespace soak {

/// Prices every order that the backend takes, by the menu that it had then, and holds the app's price, the backend's,
/// their stars and the restaurant's limits, hours and choices to it.
class PriceCheck {
public:
    /// Watches the backend's handler from now on.
    explicit PriceCheck(AppPhone& phone);

    /// Between two frames: fails the phone at the first fault of an order taken since the last call.
    void Check();

    /// How many of the orders taken had a combo, had a line with each group chosen to its limit, were paid in stars.
    int combos = 0;
    int fullGroups = 0;
    int paidInStars = 0;

private:
    /// An order as it was sent, with what the backend had when it took it.
    struct Taken {
        codec::Json order;
        double sentPrice = 0;
        codec::Json restaurant;
        int stars = 0; ///< the customer's at that restaurant
        double epochMillis = 0;
    };

    local_backend::Reply _Handle(const local_backend::Request& request);
    void _Judge(const Taken& taken);

    AppPhone& _phone;
    std::function<local_backend::Reply(const local_backend::Request&)> _next;
    std::vector<Taken> _taken;
};

} // namespace soak
