#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/visual.h"

#include <QImage>

namespace engine {

/// How a picture meets a rectangle of another shape.
enum class Fit { Contain, Cover, Stretch };

/// A rectangle, rounded or not: filled with `color`, or showing a sprite multiplied by it.
class Image final : public Graphic {
public:
    Property<Sprite> sprite{this};
    Property<Fit> fit{this, Fit::Contain};
    Property<Corners> radius{this};
    /// The share that is shown, from the left.
    Property<float> fillAmount{this, 1};
    /// Above 0, only an outline of this width is painted, inside the edge.
    Property<float> outline{this};
    /// Above 0, a soft shadow reaches this far around the rectangle.
    Property<float> shadow{this};

    void Paint(Painter& painter) const override;
};

/// Decoded pixels that may change every frame: a camera's picture, a film. Nothing is cached for it.
class RawImage final : public Graphic {
public:
    const QImage& texture() const { return _texture; }
    void SetTexture(QImage texture);

    Property<Fit> fit{this, Fit::Stretch};

    void Paint(Painter& painter) const override;

private:
    QImage _texture;
};

} // namespace engine
