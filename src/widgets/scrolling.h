#pragma once

#include "widgets/list_top_controller.h"
#include "widgets/piece.h"

/// Scrolls `content`, a column, or along the horizontal axis a row.
Piece ScrollArea(Piece content, Axis axis = Axis::Vertical);
/// Scrolls `content`, a column on paper with these corners, within the same corners, and fades it out at an edge past
/// which more of it lies: no straight edge cuts through the paper or what it holds, and the fade shows that more is
/// there.
Piece PaperScrollArea(Piece content, Corners corners);

struct SheetLook {
    /// Stays put between the grip and the content: a title, a strip of tags.
    std::optional<Piece> header;
    /// Stays put below the content.
    std::optional<Piece> footer;
    Color color = color::Paper;
    bool hasHandle = true;
    /// Its content, mostly text, fades out under the top edge as paper does, where a list's cards go under a shadow.
    bool fadesAtTop = false;
};

// Bottom sheets that scroll `content`, a column. Set the flags and bind the events with `With<ScrollRectInterceptor>`.
// The parent must cover the canvas.

/// Rests `top` units below the top of the screen, and can be drawn up over that.
Piece RestingSheet(float top, Piece content, const SheetLook& look = {});
/// Always that share of the screen high.
Piece FixedSheet(float height, Piece content, const SheetLook& look = {});
/// Rests at its `minHeight`, and can be drawn up to the top of the screen.
Piece FullSheet(Piece content, const SheetLook& look = {});
