#pragma once

#include "engine/scene/geometry.h"

#include <QPainterPath>
#include <QRect>

#include <array>

namespace engine {

/// The nearest whole pixel. Any number will do, however large or undefined.
int Snap(double pixels);
QPoint Snap(QPointF point);
/// At least one pixel each way.
QSize Snap(QSizeF size);
/// Snaps each edge, so that neighbours meet without a seam. A hairline keeps its thickness wherever it lies.
QRect Snap(const QRectF& box);
/// Every pixel that painting the box can touch.
QRect Around(const QRectF& box);

/// A rounded rectangle on whole pixels.
struct RoundedRect {
    struct Corner {
        QRect square;
        QPoint circleOrigin; ///< the top left of the whole circle
    };

    RoundedRect(const QRect& rect, Corners radius, double scale);

    std::array<Corner, 4> corners() const;

    QRect box;
    int top;
    int bottom;
};

QPainterPath RoundedPath(const QRectF& box, Corners radius);

} // namespace engine
