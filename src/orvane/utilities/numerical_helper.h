#pragma once

#include "orvane/namespaces.h"

#include <cmath>

namespace Kestrelworks::Orvane::Utilities::NumericalHelper {

/// Whether the two are as good as equal.
inline bool Compare(double d1, double d2) {
    constexpr float Tolerance = 0.00001f;
    return float(std::abs(d1 - d2)) < Tolerance;
}

} // namespace Kestrelworks::Orvane::Utilities::NumericalHelper
