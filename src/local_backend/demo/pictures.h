#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

// Encoded pictures made of a gradient, emoji and lettering. The fonts need a QGuiApplication.
namespace local_backend {

inline constexpr QSize FullBannerSize{1200, 628};

/// How one restaurant's pictures are painted.
struct PictureStyle {
    QColor light;
    QColor deep;
    QColor ink;
    QSize bannerSize = FullBannerSize; ///< The other pictures keep their proportion to it.
};

QByteArray PaintBanner(const PictureStyle& style, const QStringList& emoji);
/// A white disc with the initials.
QByteArray PaintLogo(const PictureStyle& style, const QString& initials);
/// A square with one emoji on a clear ground.
QByteArray PaintCutOut(const PictureStyle& style, const QString& emoji);
/// A wide picture with the middle emoji largest.
QByteArray PaintSpread(const PictureStyle& style, const QStringList& emoji);

struct PosterText {
    QString name;
    QString about;
    QString price;
};

/// A wide picture that carries its own lettering, for a menu entry that has none.
QByteArray PaintPoster(const PictureStyle& style, const QStringList& emoji, const PosterText& text);

} // namespace local_backend
