/*
 * Holds a colour as four floats and converts it from packed RGB and to QColor. The operators work
 * on all four channels, alpha included, and supply what Mix needs to blend two colours:
 * Transparent to White at 0.5 gives 0.5 in every channel.
 */
#pragma once

#include <QColor>

#include <algorithm>
#include <cstdint>

namespace engine {

/// Channels run from 0 to 1. Arithmetic may leave that range; painting clamps.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.5) and b = 0. Bits above the lowest 24 are
        // ignored.
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    QColor ToQColor() const {
        // Written so that NaN fails the comparison and becomes 0.
        const auto channel = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
        return QColor::fromRgbF(channel(r), channel(g), channel(b), channel(a));
    }

    bool operator==(const Color&) const = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, float factor) { return {x.r * factor, x.g * factor, x.b * factor, x.a * factor}; }
    friend Color operator/(Color x, float divisor) { return x * (1 / divisor); }
};

inline constexpr Color Transparent{};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color White{1, 1, 1, 1};

} // namespace engine
