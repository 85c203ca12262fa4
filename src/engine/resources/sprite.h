#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

namespace engine {

/// A picture, kept in its source form and drawn at whatever size it is shown. Cheap to copy; empty by default.
class Sprite {
public:
    class Source;

    Sprite() = default;

    /// From PNG or JPEG bytes, of which only the header is read now. Empty when they are no picture, one that is
    /// cut short, or an absurdly large one.
    static Sprite FromBytes(const QByteArray& bytes);
    static Sprite FromSvg(const QByteArray& bytes);
    /// A white Material icon by its name ("shopping_basket"), to be coloured by the image that shows it.
    static Sprite Icon(const QString& name);
    static Sprite Emoji(const QString& emoji);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The picture's own size in pixels.
    QSize size() const;
    /// Decodes the picture at that size. Any thread may call it. Null when the picture turns out to be damaged.
    /// `part` is in fractions of the picture.
    QImage Render(QSize pixels, const QRectF& part = {0, 0, 1, 1}) const;

    const std::shared_ptr<const Source>& source() const { return _source; }

private:
    explicit Sprite(std::shared_ptr<const Source> source) : _source(std::move(source)) {}

    std::shared_ptr<const Source> _source;
};

/// One form of picture. It never changes, so threads share it freely.
class Sprite::Source {
public:
    virtual ~Source() = default;

    virtual QSize size() const = 0;
    /// Whether rendering takes too long to be done within a frame.
    virtual bool isSlow() const { return false; }
    virtual QImage Render(QSize pixels, const QRectF& part) const = 0;
};

} // namespace engine
