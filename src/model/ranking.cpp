/*
 * Sorts restaurants in place by a number that the tag selects. `KeyOf` turns the tag into a
 * function, and `RankByTag` applies it to each restaurant, placing the inviter ahead of all the
 * others.
 */
#include "model/ranking.h"

#include "model/restaurant.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

using Key = std::function<double(const Restaurant&)>;

/// Infinite or undefined for a restaurant without clients.
double Overall(const Restaurant& restaurant) {
    // Dividing as floats lets a client count of zero give infinity or NaN, where an integer
    // division by zero would be undefined.
    return static_cast<float>(restaurant.rewardsSpent) / static_cast<float>(restaurant.clientCount) *
           (restaurant.tasteScore + restaurant.portionScore);
}

Key KeyOf(const QString& tag) {
    static const QHash<QString, Key> Keys = {{DefaultTag, Overall},
                                             {RewardsSpentTag, &Restaurant::inviteeCount},
                                             {TasteScoreTag, &Restaurant::tasteScore},
                                             {PortionScoreTag, &Restaurant::portionScore},
                                             {DateTimeTag, &Restaurant::dateTime},
                                             {OriginTag, &Restaurant::origin}};
    // An unknown tag yields an empty function, which `RankByTag` tests before calling.
    return Keys.value(tag);
}

} // namespace

void RankByTag(QList<Restaurant>& restaurants, const QString& tag, const QString& inviterCode) {
    const Key keyOf = KeyOf(tag);
    if (!keyOf)
        return;
    std::ranges::stable_sort(restaurants, std::greater{}, [&](const Restaurant& restaurant) {
        const double key = keyOf(restaurant);
        const bool isDefined = !std::isnan(key);
        // NaN has no place in an ordering, and comparing it would break what the sort requires.
        // Such a restaurant gets false and a key of 0, so it falls below one whose real key is 0.
        return std::tuple(!inviterCode.isEmpty() && restaurant.code == inviterCode, isDefined, isDefined ? key : 0);
    });
}
