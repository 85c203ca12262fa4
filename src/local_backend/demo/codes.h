#pragma once

#include <QString>

namespace local_backend {

/// The code of a named thing, in ASCII letters and digits: "Adana Dürüm" gives "adanaDurum".
QString CodeOf(const QString& name);

/// The code of a restaurant's branch in one city, filled up with zeros to the length that an invitation holds.
QString RestaurantCode(const QString& id, const QString& cityCode);

/// The code of a food. It begins with the restaurant's id, because a user's history counts foods by code alone.
QString FoodCode(const QString& restaurantId, const QString& name);

} // namespace local_backend
