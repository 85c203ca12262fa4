#pragma once

#include "codec/json.h"

#include <QStringList>

namespace soak {

/// Hundredths of a lira, which every price on a menu is a whole number of.
using Kurus = qint64;

Kurus ToKurus(double lira);
QString KurusText(Kurus price);

/// What an order's lines come to by the restaurant's own document, found without the app's or the backend's help.
struct MenuPrice {
    Kurus price = 0;
    /// What the menu does not offer, or offers otherwise: a food off it, a choice too many or one missing.
    QStringList faults;
    bool hasCombo = false;
    /// A line has chosen as much as each of its food's groups allows.
    bool hasFullGroups = false;
};

MenuPrice PriceByMenu(const codec::Json& restaurant, const codec::Json& lines);

/// The stars that an order of this price earns there.
qint64 StarsEarned(const codec::Json& restaurant, Kurus price);
/// The bounds, both allowed, of an order's price.
Kurus LeastOrder(const codec::Json& restaurant);
Kurus MostOrder(const codec::Json& restaurant);
/// Whether the restaurant takes orders at that moment, by its flags and its hours on the phone's clock.
bool IsOpenAt(const codec::Json& restaurant, double epochMillis);

} // namespace soak
