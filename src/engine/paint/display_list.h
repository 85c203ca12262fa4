#pragma once

#include "engine/paint/area.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <vector>

namespace engine {

/// One step of painting a frame, in device pixels.
struct PaintOp {
    enum class Kind {
        Fill,    ///< `bounds` in `color`
        Copy,    ///< `image` at `target`, pixel for pixel
        Stretch, ///< `source` of `image` onto `target`, under `transform`
        Shape,   ///< `path` in `color`, or in `image` under `transform`
        Keep,    ///< puts the pixels of `bounds` by
        PutBack, ///< brings back those last put by, as far as `image` at `target` is opaque
    };

    Kind kind;
    QRect bounds; ///< nothing outside it is touched
    QRgb color = 0;
    float opacity = 1;
    QImage image;
    QRect source;
    QRectF target;
    QTransform transform;
    QPainterPath path;
    Area exposed; ///< what later steps leave of `bounds`

    bool isOpaque() const;
    bool PaintsSameAs(const PaintOp& other) const;
};

/// A frame as the steps that paint it.
class DisplayList {
public:
    DisplayList() = default;
    /// Drops the steps that later ones cover.
    DisplayList(std::vector<PaintOp> ops, const QRect& screen);

    /// Holds every pixel in which the two frames differ.
    QRegion DifferenceFrom(const DisplayList& before) const;
    void Paint(QImage& target, const QRegion& region) const;

private:
    std::vector<PaintOp> _ops;
};

} // namespace engine
