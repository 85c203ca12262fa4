#include "model/money.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Far beyond any price, and still well within what the counts that are made of it can hold.
constexpr float MostKurus = 1e15F;
constexpr qint64 KurusALira = 100;

} // namespace

qint64 Kurus(float lira) {
    const float kurus = std::nearbyint(lira * KurusALira);
    return std::isnan(kurus) ? 0 : static_cast<qint64>(std::clamp(kurus, -MostKurus, MostKurus));
}

int StarsToPay(float lira) {
    const qint64 lirasBegun = (std::max<qint64>(Kurus(lira), 0) + KurusALira - 1) / KurusALira;
    return static_cast<int>(std::min<qint64>(lirasBegun, std::numeric_limits<int>::max()));
}
