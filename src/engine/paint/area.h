#pragma once

#include <QRect>
#include <QRegion>
#include <QVarLengthArray>

namespace engine {

/// Some pixels, as rectangles that do not overlap. A frame works out hundreds of these, mostly of one rectangle, and
/// unlike a `QRegion` a small one needs no memory of its own.
class Area {
public:
    Area() = default;
    explicit Area(const QRegion& region) : _rects(region.begin(), region.end()) {}

    const QRect* begin() const { return _rects.begin(); }
    const QRect* end() const { return _rects.end(); }
    bool isEmpty() const { return _rects.isEmpty(); }
    QRect bounds() const;
    QRegion ToRegion() const;

    Area Within(const QRect& rect) const;
    Area Within(const Area& other) const;
    void Add(Area other);
    void Remove(const QRect& hole);

private:
    void _AddOverlaps(const Area& area, const QRect& rect);

    QVarLengthArray<QRect, 3> _rects;
};

} // namespace engine
