#pragma once

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "orvane/namespaces.h"

#include <QVector3D>

namespace Kestrelworks::Orvane::Utilities {

enum class VectorModifier { X, Y, Z };
enum class ColorModifier { R, G, B, A };

namespace Modifier {

// A copy with one component replaced.
[[nodiscard]] QVector3D Modify(QVector3D vector, float value, VectorModifier component);
[[nodiscard]] Vector2 Modify(Vector2 vector, float value, VectorModifier component);
/// A value above 1 is on the scale of 0 to 255.
[[nodiscard]] Color Modify(Color color, float value, ColorModifier channel);

/// The same change, in place.
template <class Value, class Selector>
void Modify(Value* target, float value, Selector selector) {
    *target = Modify(*target, value, selector);
}

} // namespace Modifier

} // namespace Kestrelworks::Orvane::Utilities
