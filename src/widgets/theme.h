#pragma once

#include "orvane/orvane.h"

namespace color {
inline constexpr Color DarkGold = Color::Rgb(0xF5A800); ///< the background
inline constexpr Color Gold = Color::Rgb(0xFFC93C);     ///< selection, stars, progress
inline constexpr Color Red = Color::Rgb(0xD3212D);      ///< a screen's one main button, the active tag, ticks
inline constexpr Color DarkRed = Color::Rgb(0x8E1620);  ///< the locked screen
inline constexpr Color Gray = Color::Rgb(0x6F6860);     ///< secondary text
inline constexpr Color Ink = Color::Rgb(0x1F1A17);
inline constexpr Color InkRaised = Color::Rgb(0x4A423C); ///< a button on ink
inline constexpr Color Paper = White;
inline constexpr Color Tint = Color::Rgb(0xF7F3EC);  ///< fields and plain cards
inline constexpr Color Cream = Color::Rgb(0xFFF3D4); ///< featured cards and tiles
inline constexpr Color Line = Color::Rgb(0xE7E1D8);
inline constexpr Color Faint = Color::Rgb(0xB5AEA4); ///< empty marks, dashed rules
inline constexpr Color Scrim = Ink.WithAlpha(0.6f);
} // namespace color

/// The colours that `AppColors` answers for.
std::vector<AppColor> ColorTable();

/// How a text is set. `style::Body.In(color::Gray)` varies one.
struct Typeface {
    Font font;
    float size = 30;
    Color color = color::Ink;

    constexpr Typeface In(Color other) const { return {font, size, other}; }
    constexpr Typeface Sized(float other) const { return {font, other, color}; }
};

namespace style {
inline constexpr Font Regular{};
inline constexpr Font SemiBold{.weight = Font::Weight::SemiBold};
inline constexpr Font Bold{.weight = Font::Weight::Bold};
inline constexpr Font Heavy{.weight = Font::Weight::Heavy};
inline constexpr Font Mono{.family = Font::Family::Mono};
inline constexpr Font MonoBold{.family = Font::Family::Mono, .weight = Font::Weight::Bold};

inline constexpr Typeface Figure{Heavy, 88}; ///< a price
inline constexpr Typeface PageTitle{Heavy, 64};
inline constexpr Typeface SheetTitle{Heavy, 46};
inline constexpr Typeface CardTitle{Bold, 34};
inline constexpr Typeface Button{Bold, 32};
inline constexpr Typeface Strong{SemiBold, 30};
inline constexpr Typeface Body{Regular, 30};
inline constexpr Typeface Section{Bold, 26, color::Gray};
inline constexpr Typeface Small{Regular, 26};
inline constexpr Typeface Caption{Regular, 22, color::Gray};
inline constexpr Typeface Receipt{Mono, 25};
inline constexpr Typeface ReceiptStrong{MonoBold, 25};
} // namespace style

namespace space {
inline constexpr float Tiny = 8;
inline constexpr float Small = 16;
inline constexpr float List = 25; ///< around and between cards
inline constexpr float Text = 40; ///< beside text
inline constexpr float Large = 64;
} // namespace space

namespace corner {
inline constexpr float Sheet = 48;
inline constexpr float Card = 32;
inline constexpr float Field = 24;
inline constexpr float Small = 12;
inline constexpr float Round = 1000; ///< a circle or a pill
} // namespace corner

namespace dimen {
inline constexpr float Rule = 2;
inline constexpr float Icon = 44;
inline constexpr float Tap = 88; ///< the least that a tap target measures each way
inline constexpr float Button = 104;
inline constexpr float Field = 112;
inline constexpr float FieldIndent = 28; ///< before the text in a field
inline constexpr float Logo = 120;
inline constexpr float NavBar = 130;
inline constexpr float BasketStrip = 150;
inline constexpr float Header = 290;   ///< a tab page above its sheet
inline constexpr float HeaderTop = 50; ///< above the first button of a screen
inline constexpr float SheetGrip = 40; ///< the top of a sheet, which holds its handle
} // namespace dimen

/// Durations in seconds.
namespace motion {
inline constexpr float Snap = 0.1f;
inline constexpr float Switch = 0.15f;
inline constexpr float Overlay = 0.25f;
inline constexpr float Launch = 0.5f;
} // namespace motion
