#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

#include <QPointF>

namespace engine {

class Painter;

/// A component that shows something, or changes how its object and everything below it show.
class Visual : public Component {
public:
    enum class Hit {
        Miss,
        Catch, ///< this object takes the pointer, unless something over it does
        Block, ///< nothing here or below takes it
    };

    /// Called in the order added, before the children. What it sets on the painter holds for them too.
    virtual void Paint(Painter& /*painter*/) const {}
    /// Whether nothing here or below is to be seen.
    virtual bool hidesAll() const { return false; }
    /// `point` is in the object's `localBox`.
    virtual Hit HitTest(QPointF /*point*/) const { return Hit::Miss; }
};

/// Something painted in its object's rectangle.
class Graphic : public Visual {
public:
    Property<Color> color{this, White};
    /// Whether it takes the pointer, even where it is transparent. An object with a pointer handler always does.
    bool isHitTarget = false;

    Hit HitTest(QPointF point) const override;
};

/// Opacity and input for an object and everything below it.
class CanvasGroup final : public Visual {
public:
    Property<float> alpha{this, 1};
    /// When false, what is below still covers what lies behind it, but gets no events.
    bool isInteractable = true;
    /// When false, the pointer goes straight through.
    bool isHitTestable = true;

    /// Shown and usable, or neither.
    void SetShown(bool shown);

    void Paint(Painter& painter) const override;
    bool hidesAll() const override { return alpha() <= 0; }
    Hit HitTest(QPointF) const override { return isHitTestable ? Hit::Miss : Hit::Block; }
};

/// A level of the interface that can be switched off: it is then neither painted nor hit, but goes on running.
class Layer final : public Visual {
public:
    Property<bool> isOn{this, true};

    bool hidesAll() const override { return !isOn(); }
    Hit HitTest(QPointF) const override { return isOn() ? Hit::Miss : Hit::Block; }
};

/// Clips what its object paints after it, and everything below, to the object's rectangle.
class Mask final : public Visual {
public:
    Property<Corners> radius{this};
    /// The content fades out over this distance from each edge.
    Property<Insets> softness{this};
    /// The fade starts slowly: next to the edge so little shows that what the edge cuts cannot be made out.
    Property<bool> isEased{this, false};

    void Paint(Painter& painter) const override;
    Hit HitTest(QPointF point) const override;
};

} // namespace engine
