#pragma once

#include "local_backend/context.h"

#include <QStringList>

#include <optional>

namespace local_backend {

/// Where the restaurant has a document, one for each city that it serves. "*" stands for any restaurant.
QStringList RestaurantPaths(const Context& context, const QString& restaurantCode);
bool TakesOrders(const codec::Json& restaurant, double now);

/// In kuruş, both bounds included.
struct OrderLimits {
    qint64 least;
    qint64 most;
};

/// Half and ten times the restaurant's average order, each rounded up to a multiple of 5 lira.
OrderLimits LimitsOf(const codec::Json& restaurant);

/// The entry with that code in one of the record's lists; null when there is none.
const codec::Json& Entry(const codec::Json& record, const char* list, const QString& code);
/// Whether one of the record's lists of codes holds that one.
bool Lists(const codec::Json& record, const char* list, const QString& code);

/// The line as the menu has it: only the codes of `sent` count. Refuses what the menu does not offer.
codec::Json LineFromMenu(const codec::Json& restaurant, const codec::Json& sent);

/// Summed exactly as the app does it, so that the two agree to the last bit.
float OrderPrice(const codec::Json& order);
/// The price as the app shows it, rounded to the kuruş; none for a number that is no price. Star figures are worked
/// out from it, for the float sum may lie a hair to either side of it.
std::optional<qint64> Kurus(float lira);
int StarsEarned(const codec::Json& restaurant, float price);
/// What the order costs in stars; 0 when it is paid with money.
int StarsCharged(const codec::Json& order);
double PreparationMillis(const codec::Json& restaurant, const codec::Json& lines);

} // namespace local_backend
