/*
 * Makes the small images that frames are composed of, such as corners, masks, shadows, tinted
 * pictures and tiles of drawings. Each function builds a key from its measures and gives the cache
 * a function that renders the piece when the key is not found. Masks and shadows are computed
 * pixel by pixel through Shaded, mostly from DistanceToEdge, while discs and tiles go through a
 * QPainter in Painted. Results are returned as QImage copies that share their pixels, so they
 * outlive a trim of the cache.
 */
#include "engine/paint/pieces.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine::pieces {

namespace {

using Kind = PieceKey::Kind;

constexpr double ShadowDarkness = 0.2;
constexpr double ShadowDrop = 0.25; ///< as a share of the reach

template <class Paint>
QImage Painted(QSize size, Paint paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the painter covers only some of them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

/// Black, with the opacity that `opacityAt` gives for the centre of each pixel.
template <class Opacity>
QImage Shaded(QSize size, Opacity opacityAt) {
    // Every pixel is written, so no fill is needed. Black is valid premultiplied at any alpha.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(0, 0, 0, qRound(255 * std::clamp(opacityAt(QPointF(x + 0.5, y + 0.5)), 0.0, 1.0)));
    }
    return image;
}

/// Below 0 inside the box.
double DistanceToEdge(QPointF point, const QRectF& box, double topRadius, double bottomRadius) {
    // The point is folded into one quarter of the box and measured from the centre of that
    // corner's circle; only beyond it in both directions does the curve count. For a 20 by 20 box
    // with radius 5, the centre gives -10 and the very corner about 2.07.
    const QPointF offset = point - box.center();
    const double radius = offset.y() < 0 ? topRadius : bottomRadius;
    const double x = std::abs(offset.x()) - box.width() / 2 + radius;
    const double y = std::abs(offset.y()) - box.height() / 2 + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

/// Opaque inside a rounded rectangle.
QImage Stencil(PieceCache& cache, QSize size, int topRadius, int bottomRadius) {
    return cache.Get({Kind::Stencil, {size.width(), size.height(), topRadius, bottomRadius}}, [&] {
        const QRectF box({}, size);
        // Spreads the edge over one pixel: a centre half a pixel inside is opaque, one on the edge
        // is half covered, and one half a pixel outside is clear. Hole uses the opposite sign.
        return Shaded(size, [&](QPointF point) { return 0.5 - DistanceToEdge(point, box, topRadius, bottomRadius); });
    });
}

} // namespace

QImage Disc(PieceCache& cache, int radius, int width, QRgb color) {
    return cache.Get({Kind::Disc, {radius, width, color}}, [&] {
        const QPointF centre(radius, radius);
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        // The path's default odd-even rule turns the inner circle into a gap: radius 10 and width
        // 2 leave a ring between 8 and 10.
        if (width < radius)
            path.addEllipse(centre, radius - width, radius - width);
        return Painted({2 * radius, 2 * radius}, [&](QPainter& painter) { painter.fillPath(path, QColor(color)); });
    });
}

QImage Hole(PieceCache& cache, int radius) {
    return cache.Get({Kind::Hole, {radius}}, [&] {
        const QRect box(0, 0, 2 * radius, 2 * radius);
        return Shaded(box.size(), [&](QPointF point) { return DistanceToEdge(point, box, radius, radius) + 0.5; });
    });
}

QImage Fade(PieceCache& cache, QSize size, Qt::Edge opaqueEdge, bool isEased) {
    return cache.Get({Kind::Fade, {size.width(), size.height(), opaqueEdge, isEased}}, [&] {
        const bool isSideways = opaqueEdge == Qt::LeftEdge || opaqueEdge == Qt::RightEdge;
        const bool isFalling = opaqueEdge == Qt::LeftEdge || opaqueEdge == Qt::TopEdge;
        return Shaded(size, [&](QPointF point) {
            // Pixel centres are measured, so the outermost pixels are not quite at the ends: over
            // 10 pixels the first lies at 0.05.
            const double along = isSideways ? point.x() / size.width() : point.y() / size.height();
            // How far in from the opaque edge, and so how much of what lies under the mask shows there.
            const double inwards = isFalling ? along : 1 - along;
            // Easing holds the mask opaque for longer: halfway in, the opacity is 0.875 instead of
            // 0.5.
            const double shown = isEased ? inwards * inwards * inwards : inwards;
            return 1 - shown;
        });
    });
}

QImage Shadow(PieceCache& cache, QSize box, int topRadius, int bottomRadius, int reach) {
    // Larger boxes share one piece, because only the corners and the reach around them differ from
    // a plain stretch. With radii of 8 and a reach of 12 this is 43, so a 400 by 300 box uses a 43
    // by 43 core in a 67 by 67 image.
    const int enough = 2 * (std::max(topRadius, bottomRadius) + reach) + 3;
    const QRect core(QPoint(reach, reach), box.boundedTo({enough, enough}));
    return cache.Get({Kind::Shadow, {core.width(), core.height(), topRadius, bottomRadius, reach}}, [&] {
        const double drop = reach * ShadowDrop;
        return Shaded(core.size() + QSize(2 * reach, 2 * reach), [&](QPointF point) {
            const double distance = DistanceToEdge(point - QPointF(0, drop), core, topRadius, bottomRadius);
            // The shadow is moved down by the drop and reaches that much less far, so its lower
            // end just fits the image. With a reach of 12 the drop is 3, and it fades out 9 pixels
            // from the moved box.
            const double nearness = std::clamp((reach - drop - distance) / reach, 0.0, 1.0);
            // None under the box itself, where it would show through while the box fades.
            const double outside = std::clamp(DistanceToEdge(point, core, topRadius, bottomRadius) + 1.5, 0.0, 1.0);
            // The outside factor is still 1 half a pixel inside the edge and 0 at one and a half,
            // so the shadow runs slightly under the box's smoothed edge. Squaring the nearness
            // makes it fall off faster near the box.
            return ShadowDarkness * nearness * nearness * outside;
        });
    });
}

QImage Tinted(PieceCache& cache, const QImage& image, QRgb tint) {
    // The comparison includes alpha, so white must come with alpha 255 to take this shortcut.
    if (tint == qRgb(255, 255, 255) || image.isNull())
        return image;
    return cache.Get({Kind::Tinted, {image.cacheKey(), tint}}, [&] {
        // An image without alpha stays without, which lets a copy of it still count as opaque in a
        // display list. With premultiplied pixels, multiplying only lowers the colours, so they
        // stay within their alpha.
        QImage tinted =
            image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        for (int y = 0, width = tinted.width(); y < tinted.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(tinted.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = qRgba(qRed(row[x]) * qRed(tint) / 255, qGreen(row[x]) * qGreen(tint) / 255,
                               qBlue(row[x]) * qBlue(tint) / 255, qAlpha(row[x]));
        }
        return tinted;
    });
}

QImage Rounded(PieceCache& cache, const QImage& image, int topRadius, int bottomRadius) {
    // The cache key stands for the image's content. There is no owner in this key, so the piece
    // goes only when it is unused and the budget is exceeded.
    return cache.Get({Kind::Rounded, {image.cacheKey(), topRadius, bottomRadius}}, [&] {
        // Painting on this copy detaches it, so the cached stencil stays as it was. SourceIn then
        // replaces its black with the image and scales that by the stencil's alpha.
        QImage rounded = Stencil(cache, image.size(), topRadius, bottomRadius);
        QPainter painter(&rounded);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.drawImage(0, 0, image);
        painter.end();
        return rounded;
    });
}

QImage Tile(PieceCache& cache, const std::shared_ptr<const Drawing>& drawing, const QRect& area, double scale,
            QRgb ink) {
    // The scale is stored bit for bit, so the slightest change makes another tile. The drawing is
    // the owner, which lets the cache drop its tiles once it is gone.
    return cache.Get({Kind::Drawing, {std::bit_cast<qint64>(scale), area.x(), area.y(), ink}, drawing}, [&] {
        return Painted(area.size(), [&](QPainter& painter) {
            painter.setClipRect(QRect({}, area.size()));
            // Moving before scaling keeps the offset in pixels: at scale 2, with the area starting
            // at x 100, unit 60 lands on pixel 20.
            painter.translate(-area.topLeft());
            painter.scale(scale, scale);
            drawing->Draw(painter, QColor(ink));
        });
    });
}

} // namespace engine::pieces
