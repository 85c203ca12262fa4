#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "engine/ui/image.h"

#include <QRectF>

#include <functional>
#include <memory>

class QPainter;

namespace engine {

/// Something that never changes and is slow to draw, such as shaped text. It is drawn once, and then copied.
class Drawing {
public:
    virtual ~Drawing() = default;

    /// Holds everything that `Draw` touches, in canvas units.
    virtual QRectF bounds() const = 0;
    /// `ink` is opaque; its opacity is applied to the result.
    virtual void Draw(QPainter& painter, const QColor& ink) const = 0;
};

/// What a visual paints with. Boxes and points are in the object's `localBox`: canvas units, y down.
class Painter {
public:
    virtual ~Painter() = default;

    // These hold for the rest of the object and everything below it.
    virtual void MultiplyOpacity(float opacity) = 0;
    virtual void Clip(const QRectF& box, Corners radius = {}, Insets softness = {}, bool isEased = false) = 0;

    /// Clips what `paint` paints, and nothing after it.
    virtual void Within(const QRectF& box, const std::function<void()>& paint) = 0;

    /// Whether any of the box can be seen. Lets a visual skip work that nobody would see.
    virtual bool IsVisible(const QRectF& box) const = 0;

    virtual void Fill(const QRectF& box, Corners radius, Color color) = 0;
    virtual void Outline(const QRectF& box, Corners radius, float width, Color color) = 0;
    virtual void Shadow(const QRectF& box, Corners radius, float reach, float opacity) = 0;
    virtual void Draw(const Sprite& sprite, const QRectF& box, Fit fit, Corners radius, Color tint) = 0;
    virtual void Draw(const QImage& texture, const QRectF& box, Fit fit, Color tint) = 0;
    virtual void Draw(const std::shared_ptr<const Drawing>& drawing, QPointF origin, Color ink) = 0;
};

} // namespace engine
