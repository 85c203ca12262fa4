/*
 * Derives the arrival text and the progress of an order from its times in milliseconds.
 */
#include "screens/orders/arrival.h"

#include "orvane/orvane.h"

#include <QDateTime>

namespace {

constexpr double Steps = 1000;

} // namespace

bool HasEstimate(const Order& order) {
    return order.isCurrent() && order.orderStatus != OrderStatus::COMMUNICATING && order.millis >= 0;
}

QString ArrivalText(const Order& order) {
    const QDateTime arrival = QDateTime::fromMSecsSinceEpoch(qint64(order.estimatedArrival()));
    return AppStrings::Get("ETA") + " : " + arrival.toString("HH:mm");
}

float ArrivalProgress(const Order& order, double now) {
    // The second test also keeps the division below from a span of zero.
    if (!HasEstimate(order) || order.estimatedArrival() <= order.millis)
        return 0;
    const double passed = (now - order.millis) / (order.estimatedArrival() - order.millis);
    // With 600000 of 1800000 ms passed, 0.33333 becomes 0.333.
    return float(std::round(std::clamp(passed, 0.0, 1.0) * Steps) / Steps);
}
