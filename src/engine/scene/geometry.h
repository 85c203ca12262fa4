#pragma once

#include <algorithm>

namespace engine {

/// A point or a size in canvas units; y points up.
struct Vector2 {
    float x = 0;
    float y = 0;

    float lengthSquared() const { return x * x + y * y; }

    bool operator==(const Vector2&) const = default;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// A rectangle by its bottom left corner and its size.
struct Box {
    Vector2 min;
    Vector2 size;

    Vector2 centre() const { return min + size / 2; }

    bool operator==(const Box&) const = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    bool operator==(const Insets&) const = default;
};

/// Corner radii. One larger than half the shorter side makes that end a half circle.
struct Corners {
    constexpr Corners(float radius = 0) : top(radius), bottom(radius) {}
    constexpr Corners(float topRadius, float bottomRadius) : top(topRadius), bottom(bottomRadius) {}

    bool operator==(const Corners&) const = default;

    float top;
    float bottom;
};

/// Where something sits along one axis. Start is the left or the top.
enum class Align { Start, Centre, End, Stretch };

/// From `from` at 0 to `to` at 1, and held at either end beyond them.
template <class Value>
Value Mix(const Value& from, const Value& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0f);
}

} // namespace engine
