#pragma once

#include "engine/paint/painter.h"
#include "engine/paint/piece_cache.h"

#include <QImage>

/// The pieces that frames are put together from. Measures are in device pixels.
namespace engine::pieces {

/// A circle whose quarters are the corners of a rounded rectangle: a ring, when `width` is less than the radius.
QImage Disc(PieceCache& cache, int radius, int width, QRgb color);
/// Opaque around a circle.
QImage Hole(PieceCache& cache, int radius);
/// Opaque at one edge, and clear at the opposite one.
QImage Fade(PieceCache& cache, QSize size, Qt::Edge opaqueEdge, bool isEased = false);
/// The shadow around a rounded box, `reach` larger on each side. It is no larger than its corners need: its middle
/// row and column are to be stretched.
QImage Shadow(PieceCache& cache, QSize box, int topRadius, int bottomRadius, int reach);
/// `image` multiplied by an opaque colour.
QImage Tinted(PieceCache& cache, const QImage& image, QRgb tint);
/// `image` with its corners cut away.
QImage Rounded(PieceCache& cache, const QImage& image, int topRadius, int bottomRadius);
/// That area of the drawing, at `scale` pixels a unit.
QImage Tile(PieceCache& cache, const std::shared_ptr<const Drawing>& drawing, const QRect& area, double scale,
            QRgb ink);

} // namespace engine::pieces
