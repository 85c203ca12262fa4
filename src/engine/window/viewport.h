#pragma once

#include "engine/scene/geometry.h"

#include <QRect>
#include <QTransform>

namespace engine {

/// Where the canvas lies in a window: as large as its shape allows, in the middle, on whole device pixels.
class Viewport {
public:
    Viewport(Vector2 canvas, QSize window, double pixelRatio);

    /// In device pixels.
    const QRect& pixels() const { return _pixels; }
    double unitsPerPoint() const { return _toCanvas.m11(); }

    /// From the window's points to the canvas, from its bottom left.
    Vector2 ToCanvas(QPointF point) const;
    /// From the canvas, from its top left, to the window's points.
    QRectF ToWindow(const QRectF& box) const { return _toCanvas.inverted().mapRect(box); }

private:
    float _canvasHeight;
    QRect _pixels;
    QTransform _toCanvas;
};

/// `wanted` if it fits in `room`. Otherwise the bars go first, and the canvas shrinks only as far as it must.
QSize WindowSize(Vector2 canvas, QSize wanted, QSize room);

} // namespace engine
