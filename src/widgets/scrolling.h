#pragma once

#include "widgets/list_top_controller.h"
#include "widgets/piece.h"

/// Scrolls `content`, a column, or along the horizontal axis a row.
Piece ScrollArea(Piece content, Axis axis = Axis::Vertical);

struct SheetLook {
    /// Stays put between the grip and the content: a title, a strip of tags.
    std::optional<Piece> header;
    /// Stays put below the content.
    std::optional<Piece> footer;
    Color color = color::Paper;
    bool hasHandle = true;
};

// Bottom sheets that scroll `content`, a column. Set the flags and bind the events with `With<ScrollRectInterceptor>`.
// The parent must cover the canvas.

/// Rests `top` units below the top of the screen, and can be drawn up over that.
Piece RestingSheet(float top, Piece content, const SheetLook& look = {});
/// Always that share of the screen high.
Piece FixedSheet(float height, Piece content, const SheetLook& look = {});
/// Rests at its `minHeight`, and can be drawn up to the top of the screen.
Piece FullSheet(Piece content, const SheetLook& look = {});
