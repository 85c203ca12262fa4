/*
 * Turns encoded pictures, SVG files and font glyphs into images of a requested size. The factories
 * at the end check their input and wrap it in a Source, whose constant Render does the drawing
 * later. Encoded pictures and emoji become a whole image first, which Scaled crops and resizes;
 * SVG files and icons are drawn straight at the target size by Painted. Render builds its readers,
 * renderers and painters afresh, so that calls on several threads share no changing state.
 */
#include "engine/resources/sprite.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <mutex>

namespace engine {

namespace {

// A picture of 5000 by 5000 is just allowed.
constexpr qint64 MostPixels = 25'000'000;
// 160 by 160 still counts as quick; one more row makes it slow.
constexpr qint64 MostQuickPixels = 160 * 160;

// Widened before multiplying, because a header may claim sides such as 65535 by 65535, whose
// product does not fit an int.
qint64 Area(QSize size) {
    return qint64(size.width()) * size.height();
}

QImage Scaled(const QImage& whole, QSize pixels, const QRectF& part) {
    if (whole.isNull())
        return {};
    // Rounds outwards to whole pixels and then clips to the picture. In a picture 100 wide, a part
    // from 0.125 to 0.5 covers 12.5 to 50 and becomes columns 12 to 49.
    const QRect area =
        QTransform::fromScale(whole.width(), whole.height()).mapRect(part).toAlignedRect() & whole.rect();
    // Cropping comes first, so that no work goes into pixels outside the part. Alpha is
    // premultiplied before smoothing, which keeps the colour of transparent pixels from bleeding
    // into the edges.
    return (area == whole.rect() ? whole : whole.copy(area))
        .convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Paints a picture that is `size` large in its own units, so that `part` of it fills an image.
template <class Paint>
QImage Painted(QSize size, QSize pixels, const QRectF& part, Paint paint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The image is null when its size is invalid or its memory cannot be had, and a painter cannot
    // work on it.
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The transforms apply to a point in reverse order: own units to fractions, less the part's
    // corner, then to pixels. With a size of 512, 64 pixels and a part from 0.5 to 1, x = 384
    // becomes 0.75, then 0.25, then 32, the middle of the image.
    painter.scale(pixels.width() / part.width(), pixels.height() / part.height());
    painter.translate(-part.topLeft());
    painter.scale(1.0 / size.width(), 1.0 / size.height());
    paint(painter);
    return image;
}

/// A decoder shows what it has of a file that is cut short, so the end marker is looked for here.
bool IsWholePngOrJpeg(const QByteArray& bytes) {
    // Looks for the closing chunk with its checksum. Bytes that follow it do no harm.
    if (bytes.startsWith("\x89PNG"))
        return bytes.lastIndexOf("IEND\xAE\x42\x60\x82") > 0;
    // The end must follow the last scan: an embedded thumbnail has an end of its own.
    const qsizetype end = bytes.startsWith("\xFF\xD8") ? bytes.lastIndexOf("\xFF\xD9") : -1;
    // A start of scan after the last end marker means that the marker belonged to a thumbnail and
    // the main picture is cut off. The -1 for other formats and for a missing marker fails the
    // first test.
    return end > 0 && bytes.indexOf("\xFF\xDA", end) < 0;
}

class EncodedPicture final : public Sprite::Source {
public:
    explicit EncodedPicture(QByteArray bytes) : _bytes(std::move(bytes)) {
        // Reads the header alone. The reader reports the stored size, while Render gets the turned
        // picture, so a 4000 by 3000 photo to be turned by a quarter has to count as 3000 by 4000.
        _size = _Read([](QImageReader& reader) {
            // This bit is also set in the 270 degree turn and in the mirrored quarter turns.
            const bool isOnItsSide = reader.transformation() & QImageIOHandler::TransformationRotate90;
            return isOnItsSide ? reader.size().transposed() : reader.size();
        });
    }

    QSize size() const override { return _size; }
    bool isSlow() const override { return Area(_size) > MostQuickPixels; }

    QImage Render(QSize pixels, const QRectF& part) const override {
        // A failed decode gives a null image, which Scaled passes on as null.
        return Scaled(_Read([](QImageReader& reader) { return reader.read(); }), pixels, part);
    }

private:
    template <class Use>
    std::invoke_result_t<Use, QImageReader&> _Read(Use use) const {
        QBuffer buffer;
        buffer.setData(_bytes);
        QImageReader reader(&buffer, _bytes.startsWith("\x89PNG") ? "png" : "jpeg");
        reader.setAutoTransform(true);
        return use(reader);
    }

    QByteArray _bytes;
    QSize _size;
};

class SvgPicture final : public Sprite::Source {
public:
    // The size is worked out from the member _bytes, so _bytes must stay declared before _size.
    explicit SvgPicture(QByteArray bytes) : _bytes(std::move(bytes)), _size(QSvgRenderer(_bytes).defaultSize()) {}

    QSize size() const override { return _size; }

    QImage Render(QSize pixels, const QRectF& part) const override {
        return Painted(_size, pixels, part,
                       [this](QPainter& painter) { QSvgRenderer(_bytes).render(&painter, QRectF({}, _size)); });
    }

private:
    QByteArray _bytes;
    QSize _size;
};

class IconGlyph final : public Sprite::Source {
public:
    explicit IconGlyph(QString name) : _name(std::move(name)) {}

    QSize size() const override { return {Em, Em}; }

    QImage Render(QSize pixels, const QRectF& part) const override {
        QFont font("Material Icons");
        font.setPixelSize(Em);
        // The outline is scaled after it is made, so fitting it to the pixel grid at this size
        // would only distort it.
        font.setHintingPreference(QFont::PreferNoHinting);
        QPainterPath outline;
        // The y given here is that of the baseline, which thus lies on the bottom edge of the
        // square.
        outline.addText(0, Em, font, _name);
        return Painted(size(), pixels, part, [&](QPainter& painter) { painter.fillPath(outline, Qt::white); });
    }

private:
    static constexpr int Em = 512;

    QString _name;
};

class EmojiGlyph final : public Sprite::Source {
public:
    explicit EmojiGlyph(QString emoji) : _emoji(std::move(emoji)) {}

    QSize size() const override { return {Side, Side}; }

    QImage Render(QSize pixels, const QRectF& part) const override {
        QFont font("Noto Color Emoji");
        font.setPixelSize(BitmapEm);
        // Draws the whole glyph at its natural size; the requested part and size are applied by
        // Scaled below.
        const QImage glyph = Painted(size(), size(), {0, 0, 1, 1}, [&](QPainter& painter) {
            painter.setFont(font);
            painter.drawText(QRect({}, size()), Qt::AlignCenter | Qt::TextDontClip, _emoji);
        });
        return Scaled(glyph, pixels, part);
    }

private:
    // The font holds bitmaps of one size.
    static constexpr int BitmapEm = 109;
    static constexpr int Side = 136;

    QString _emoji;
};

// Gives one source for each name and glyph class. Sprites compare by source pointer, so two icons
// of the same name are equal. The table owns its glyphs and never drops them.
template <class Glyph>
std::shared_ptr<const Sprite::Source> SharedGlyph(const QString& name) {
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const Glyph>> glyphs;
    const std::scoped_lock lock(mutex);
    // Inserts a null pointer for a new name, which the next step fills while the lock is still
    // held.
    auto& glyph = glyphs[name];
    if (!glyph)
        glyph = std::make_shared<Glyph>(name);
    return glyph;
}

} // namespace

Sprite Sprite::FromBytes(const QByteArray& bytes) {
    if (!IsWholePngOrJpeg(bytes))
        return {};
    const auto picture = std::make_shared<EncodedPicture>(bytes);
    // An unreadable header gives an invalid size, which counts as empty.
    return picture->size().isEmpty() || Area(picture->size()) > MostPixels ? Sprite() : Sprite(picture);
}

Sprite Sprite::FromSvg(const QByteArray& bytes) {
    const auto picture = std::make_shared<SvgPicture>(bytes);
    return picture->size().isEmpty() ? Sprite() : Sprite(picture);
}

Sprite Sprite::Icon(const QString& name) {
    return name.isEmpty() ? Sprite() : Sprite(SharedGlyph<IconGlyph>(name));
}

Sprite Sprite::Emoji(const QString& emoji) {
    return emoji.isEmpty() ? Sprite() : Sprite(SharedGlyph<EmojiGlyph>(emoji));
}

QSize Sprite::size() const {
    return _source ? _source->size() : QSize(0, 0);
}

QImage Sprite::Render(QSize pixels, const QRectF& part) const {
    // Sources can rely on a size that is not empty.
    return _source && !pixels.isEmpty() ? _source->Render(pixels, part) : QImage();
}

} // namespace engine
