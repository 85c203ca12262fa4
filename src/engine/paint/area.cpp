/*
 * Does set arithmetic on pixels held as rectangles that never overlap, so that a caller can paint
 * them one by one without touching a pixel twice. Each operation keeps that rule: Within collects
 * overlaps, Remove splits what it cuts, and Add first takes out of the newcomer whatever is
 * already held.
 */
#include "engine/paint/area.h"

#include <algorithm>

namespace engine {

namespace {

/// Empty when they do not meet. Qt's own is a call into the library, and allows for rectangles turned inside out.
QRect Overlap(const QRect& a, const QRect& b) {
    // A QRect's right and bottom are its last pixels, so rectangles that merely touch come out
    // empty: columns 0 to 9 and 10 to 19 give left 10 and right 9.
    return {QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
            QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom()))};
}

} // namespace

QRect Area::bounds() const {
    QRect bounds;
    for (const QRect& rect : _rects)
        bounds |= rect;
    return bounds;
}

QRegion Area::ToRegion() const {
    QRegion region;
    for (const QRect& rect : _rects)
        region += rect;
    return region;
}

Area Area::Within(const QRect& rect) const {
    Area part;
    part._AddOverlaps(*this, rect);
    return part;
}

Area Area::Within(const Area& other) const {
    Area part;
    for (const QRect& rect : other)
        part._AddOverlaps(*this, rect);
    return part;
}

void Area::Add(Area other) {
    for (const QRect& had : Within(other))
        other.Remove(had);
    _rects.append(other.begin(), other._rects.size());
}

void Area::Remove(const QRect& hole) {
    // Going backwards, the loop never visits the pieces it appends, which lie outside the hole
    // already.
    for (qsizetype i = _rects.size() - 1; i >= 0; --i) {
        const QRect rect = _rects[i];
        const QRect cut = Overlap(rect, hole);
        if (cut.isEmpty())
            continue;
        _rects.remove(i);
        // Above and below take the full width, left and right only the rows of the cut. A 10 by 10
        // square with a 3 by 3 hole at (3, 3) leaves 30, 9, 12 and 40 pixels.
        const QRect above(rect.topLeft(), QPoint(rect.right(), cut.top() - 1));
        const QRect left(QPoint(rect.left(), cut.top()), QPoint(cut.left() - 1, cut.bottom()));
        const QRect right(QPoint(cut.right() + 1, cut.top()), QPoint(rect.right(), cut.bottom()));
        const QRect below(QPoint(rect.left(), cut.bottom() + 1), rect.bottomRight());
        for (const QRect& rest : {above, left, right, below})
            if (!rest.isEmpty())
                _rects.append(rest);
    }
}

void Area::_AddOverlaps(const Area& area, const QRect& rect) {
    for (const QRect& each : area)
        if (const QRect overlap = Overlap(each, rect); !overlap.isEmpty())
            _rects.append(overlap);
}

} // namespace engine
