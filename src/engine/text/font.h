#pragma once

#include <QFont>

namespace engine {

struct Font {
    enum class Family { Sans, Mono };
    enum class Weight { Regular = 400, SemiBold = 600, Bold = 700, Heavy = 800 };

    Family family = Family::Sans;
    Weight weight = Weight::Regular;

    /// Unhinted, so that it keeps its proportions at any scale.
    QFont ToQFont(int pixelSize) const;

    bool operator==(const Font&) const = default;
};

} // namespace engine
