/*
 * Replaces one component of a vector or colour and returns the changed copy; the arguments are
 * taken by value, so the caller's own stay as they were.
 */
#include "orvane/utilities/modifier.h"

namespace Kestrelworks::Orvane::Utilities::Modifier {

QVector3D Modify(QVector3D vector, float value, VectorModifier component) {
    switch (component) {
    case VectorModifier::X: vector.setX(value); break;
    case VectorModifier::Y: vector.setY(value); break;
    case VectorModifier::Z: vector.setZ(value); break;
    }
    return vector;
}

Vector2 Modify(Vector2 vector, float value, VectorModifier component) {
    // Z is added as 0 and dropped again, so choosing Z leaves the vector unchanged.
    const QVector3D modified = Modify(QVector3D(vector.x, vector.y, 0), value, component);
    return {modified.x(), modified.y()};
}

Color Modify(Color color, float value, ColorModifier channel) {
    // 128 becomes about 0.5, while exactly 1 stays full intensity and is not read as 1 of 255.
    if (value > 1)
        value /= 255;
    switch (channel) {
    case ColorModifier::R: color.r = value; break;
    case ColorModifier::G: color.g = value; break;
    case ColorModifier::B: color.b = value; break;
    case ColorModifier::A: color.a = value; break;
    }
    return color;
}

} // namespace Kestrelworks::Orvane::Utilities::Modifier
