/*
 * Brings fractional layout coordinates onto whole pixels. The scalar Snap settles how numbers
 * round, and the point, size and box forms build on it, so shared edges come out alike.
 * RoundedRect works in those pixels for shapes made from copied corner images, while RoundedPath
 * stays in fractional units for shapes drawn as paths.
 */
#include "engine/paint/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping to this keeps the conversion to int defined, and the difference of two snapped numbers
// still fits.
constexpr double Farthest = 1 << 24;
constexpr int LargestRadius = 2048;
constexpr double ThickestHairline = 4;
/// Just over a half: layouts often land on half pixels, where rounding errors would tip them either way.
constexpr double Rounding = 0.513;

std::pair<int, int> SnapSpan(double start, double length) {
    // A length of 1.2 from 10.3 ends at Snap(11.5) = 12 and gives {11, 1}; snapping both edges
    // would have given 10 to 12, twice as thick.
    if (length > 0 && length < ThickestHairline) {
        const int thickness = std::max(Snap(length), 1);
        // It ends where its lower or right neighbour begins, which is painted later and would cover any excess.
        return {Snap(start + length) - thickness, thickness};
    }
    return {Snap(start), std::max(Snap(start + length) - Snap(start), 0)};
}

} // namespace

int Snap(double pixels) {
    return std::isnan(pixels) ? 0 : int(std::floor(std::clamp(pixels, -Farthest, Farthest) + Rounding));
}

QPoint Snap(QPointF point) {
    return {Snap(point.x()), Snap(point.y())};
}

QSize Snap(QSizeF size) {
    return QSize(Snap(size.width()), Snap(size.height())).expandedTo({1, 1});
}

QRect Snap(const QRectF& box) {
    const auto [x, width] = SnapSpan(box.x(), box.width());
    const auto [y, height] = SnapSpan(box.y(), box.height());
    return {x, y, width, height};
}

QRect Around(const QRectF& box) {
    // Snapping moves an edge by little more than half a pixel, so one pixel more on each side
    // covers it. An empty box still gives 3 by 3 pixels.
    return QRect(Snap(box.topLeft()), Snap(box.bottomRight())).adjusted(-1, -1, 1, 1);
}

RoundedRect::RoundedRect(const QRect& rect, Corners radius, double scale) : box(rect) {
    const int largest = std::min({box.width() / 2, box.height() / 2, LargestRadius});
    top = std::clamp(Snap(radius.top * scale), 0, largest);
    bottom = std::clamp(Snap(radius.bottom * scale), 0, largest);
}

std::array<RoundedRect::Corner, 4> RoundedRect::corners() const {
    const auto corner = [this](int radius, bool isRight, bool isBottom) {
        // With radius 8 on a box from 0 to 100, the right circle starts at 84 and its square at
        // 92.
        const QPoint origin(isRight ? box.x() + box.width() - 2 * radius : box.x(),
                            isBottom ? box.y() + box.height() - 2 * radius : box.y());
        return Corner{QRect(origin + QPoint(isRight, isBottom) * radius, QSize(radius, radius)), origin};
    };
    return {corner(top, false, false), corner(top, true, false), corner(bottom, false, true),
            corner(bottom, true, true)};
}

QPainterPath RoundedPath(const QRectF& box, Corners radius) {
    if (box.isEmpty())
        return {};
    const double largest = std::min(box.width(), box.height());
    const double top = std::clamp(2.0 * radius.top, 0.0, largest);
    const double bottom = std::clamp(2.0 * radius.bottom, 0.0, largest);

    // arcTo first draws a line to where its arc starts, so the straight edges need no steps of
    // their own.
    QPainterPath path({box.right(), box.center().y()});
    const auto turn = [&](double x, double y, double diameter, double startAngle) {
        if (diameter > 0)
            path.arcTo(x, y, diameter, diameter, startAngle, 90);
        else
            path.lineTo(x, y);
    };
    turn(box.right() - top, box.top(), top, 0);
    turn(box.left(), box.top(), top, 90);
    turn(box.left(), box.bottom() - bottom, bottom, 180);
    turn(box.right() - bottom, box.bottom() - bottom, bottom, 270);
    path.closeSubpath();
    return path;
}

} // namespace engine
