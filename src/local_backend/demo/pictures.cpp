/*
 * Paints the pictures of a restaurant and returns them as encoded bytes. Each public painter hands
 * Paint a full size, a ground and a lambda, and Paint makes the image, lays the ground, runs the
 * lambda and encodes the result. The lambdas draw in fixed full-size coordinates, so scaling is
 * settled in Paint alone. The helpers share the painter's state: a disc leaves it without a pen,
 * so lettering that follows one must set the pen again.
 */
#include "local_backend/demo/pictures.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace local_backend {
namespace {

constexpr QSize LogoSize{256, 256};
constexpr QSize CutOutSize{320, 320};
constexpr QSize SpreadSize{900, 400};
constexpr QSize PosterSize{1050, 450};
constexpr int JpegQuality = 88;

// The emoji font holds bitmaps of this one size.
constexpr int EmojiPixelSize = 109;
constexpr QSize EmojiCell{136, 128};

// Also settles the encoding: a clear ground needs the alpha channel that PNG keeps, while a
// gradient covers the whole picture and can go into a JPEG, which has none.
enum class Ground { Clear, Gradient };

/// `paint` works in the units of `fullSize`, whatever size the style asks for.
QByteArray Paint(const PictureStyle& style, QSize fullSize, Ground ground,
                 const std::function<void(QPainter&)>& paint) {
    // Each axis has its own scale. A banner of 600 by 314 halves both, so a logo of 256 by 256
    // comes out as 128 by 128; a banner of other proportions stretches every picture alike.
    const double scaleX = double(style.bannerSize.width()) / FullBannerSize.width();
    const double scaleY = double(style.bannerSize.height()) / FullBannerSize.height();
    // At least one pixel each way, since a tiny banner could round a side to 0 and a painter
    // cannot draw on an empty image.
    QImage image(qMax(1, qRound(fullSize.width() * scaleX)), qMax(1, qRound(fullSize.height() * scaleY)),
                 ground == Ground::Clear ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, which would show through wherever a clear picture
    // is not painted.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Maps full-size units to the pixels of the image. From here on painter.window() is the
    // full-size rectangle, which the lambdas use to find the centre.
    painter.setWindow(QRect({}, fullSize));
    if (ground == Ground::Gradient) {
        QLinearGradient gradient(0, 0, fullSize.width(), fullSize.height());
        gradient.setStops({{0, style.light}, {1, style.deep}});
        painter.fillRect(painter.window(), gradient);
    }
    paint(painter);
    painter.end();

    QBuffer buffer;
    if (ground == Ground::Clear)
        image.save(&buffer, "PNG");
    else
        image.save(&buffer, "JPEG", JpegQuality);
    return buffer.data();
}

// Without NoPen the disc would get an outline.
void DrawDisc(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

// White at 46 of 255, about 18 per cent opaque, so the gradient shows through and overlapping
// glows grow brighter.
void DrawGlow(QPainter& painter, QPointF centre, double radius) {
    DrawDisc(painter, centre, radius, QColor(255, 255, 255, 46));
}

// Scaling the glyph as a picture is smoother than asking the font for another size.
void DrawEmoji(QPainter& painter, const QString& emoji, QPointF centre, double height) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(EmojiPixelSize);
    QImage glyph(EmojiCell, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter glyphPainter(&glyph);
    glyphPainter.setFont(font);
    glyphPainter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    glyphPainter.end();

    // The height is that of the whole cell, and the width follows from its shape: 264 high gives
    // 264 * 136 / 128 = 280.5 wide.
    QRectF target({}, QSizeF(EmojiCell) * height / EmojiCell.height());
    target.moveCenter(centre);
    painter.drawImage(target, glyph);
}

// The box and the pixel size are in full-size units too, and the colour is whatever pen the caller
// has set.
void DrawText(QPainter& painter, const QString& text, const QRect& box, Qt::Alignment alignment, int pixelSize,
              QFont::Weight weight) {
    QFont font("Inter");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.drawText(box, int(alignment), text);
}

} // namespace

// The emoji stay clear of the close button at the top left, of the logo and the name along the bottom, and of the
// sides, which the menu crops: the more, the larger the top inset.
QByteArray PaintBanner(const PictureStyle& style, const QStringList& emoji) {
    // Three emoji are centred at x 405, 630 and 855. Each is about 228 wide, so neighbouring cells
    // just touch, and a fourth at 1080 would still end at 1194, within the 1200.
    return Paint(style, FullBannerSize, Ground::Gradient, [&](QPainter& painter) {
        DrawGlow(painter, {1080, 60}, 330);
        DrawGlow(painter, {150, 640}, 260);
        for (int i = 0; i < emoji.size(); ++i)
            DrawEmoji(painter, emoji[i], QPointF(405 + 225 * i, 280), 215);
    });
}

QByteArray PaintLogo(const PictureStyle& style, const QString& initials) {
    return Paint(style, LogoSize, Ground::Clear, [&](QPainter& painter) {
        DrawDisc(painter, QRectF(painter.window()).center(), LogoSize.width() / 2.0, Qt::white);
        // Has to follow the disc, because text drawn with NoPen does not appear.
        painter.setPen(style.ink);
        DrawText(painter, initials, painter.window(), Qt::AlignCenter, 100, QFont::ExtraBold);
    });
}

QByteArray PaintCutOut(const PictureStyle& style, const QString& emoji) {
    return Paint(style, CutOutSize, Ground::Clear,
                 [&](QPainter& painter) { DrawEmoji(painter, emoji, QRectF(painter.window()).center(), 264); });
}

QByteArray PaintSpread(const PictureStyle& style, const QStringList& emoji) {
    return Paint(style, SpreadSize, Ground::Gradient, [&](QPainter& painter) {
        const QPointF centre = QRectF(painter.window()).center();
        // Both glows share a centre, so the inner 175 units are brighter than the ring around
        // them.
        DrawGlow(painter, centre, 260);
        DrawGlow(painter, centre, 175);
        for (int i = 0; i < emoji.size(); ++i) {
            // Counts from the middle emoji: three get -1, 0 and 1, hence x 175, 450 and 725. With
            // an even number the extra one goes to the left, as two get -1 and 0.
            const int place = i - int(emoji.size() / 2);
            DrawEmoji(painter, emoji[i], centre + QPointF(275 * place, 0), place == 0 ? 250 : 150);
        }
    });
}

QByteArray PaintPoster(const PictureStyle& style, const QStringList& emoji, const PosterText& text) {
    return Paint(style, PosterSize, Ground::Gradient, [&](QPainter& painter) {
        DrawGlow(painter, {860, 225}, 270);
        // Steps down to the right while shrinking: the first is 250 high at (790, 185), the second
        // 180 high at (910, 300), drawn over the first where they overlap.
        for (int i = 0; i < emoji.size(); ++i)
            DrawEmoji(painter, emoji[i], QPointF(790 + 120 * i, 185 + 115 * i), 250 - 70 * i);
        painter.setPen(style.ink);
        DrawText(painter, text.name, {52, 48, 620, 90}, Qt::AlignLeft, 68, QFont::ExtraBold);
        DrawText(painter, text.about, {52, 140, 620, 50}, Qt::AlignLeft, 36, QFont::Medium);
        DrawText(painter, text.price, {52, 250, 620, 160}, Qt::AlignLeft | Qt::AlignBottom, 128, QFont::ExtraBold);
    });
}

} // namespace local_backend
