#pragma once

#include "engine/scene/scene_object.h"

#include <limits>
#include <optional>
#include <typeinfo>

namespace engine {

/// A component with a say in its object's size, or in the places of its children.
class LayoutPart {
public:
    virtual ~LayoutPart() = default;

    virtual std::optional<float> PreferredWidth() const { return std::nullopt; }
    virtual std::optional<float> PreferredHeight(float /*width*/) const { return std::nullopt; }
    /// Gives the children their places with `Layout::Place`.
    virtual void Arrange(Vector2 /*size*/) const {}
};

/// The object's enabled part of that class, or null.
template <class Part>
const Part* FindPart(const SceneObject& object) {
    for (const LayoutPart* part : object.layoutParts())
        if (typeid(*part) == typeid(Part))
            return static_cast<const Part*>(part);
    return nullptr;
}

/// Measures and places objects. Widths are settled first, then heights. Only what has changed is worked out again.
class Layout {
public:
    /// The fixed size if there is one, else the most that a part asks for, within the `LayoutElement`'s limits.
    static float PreferredWidth(SceneObject& object);
    static float PreferredHeight(SceneObject& object, float width);

    static void Place(SceneObject& child, const Box& place);
    static void Invalidate(SceneObject& object);
    static void Update(SceneObject& object);

private:
    static float _ContentWidth(SceneObject& object);
    static float _ContentHeight(SceneObject& object, float width);
    static void _Fit(SceneObject& object);
};

/// How an object behaves in its parent's layout group.
class LayoutElement final : public Component, public LayoutPart {
public:
    LayoutProperty<float> minWidth{this};
    LayoutProperty<float> minHeight{this};
    LayoutProperty<float> maxWidth{this, std::numeric_limits<float>::max()};
    /// Its share of the room that the other children of a row or a column leave.
    LayoutProperty<float> flexible{this};
    /// The group passes over it, and its anchors place it.
    LayoutProperty<bool> ignoreLayout{this};
};

/// Sizes an object that no group places to its content, about its pivot.
class ContentSizeFitter final : public Component, public LayoutPart {
public:
    LayoutProperty<bool> fitsWidth{this};
    LayoutProperty<bool> fitsHeight{this, true};
};

/// Keeps an object's shape: its width controls its height.
class AspectRatioFitter final : public Component, public LayoutPart {
public:
    LayoutProperty<float> aspectRatio{this, 1}; ///< width over height

    std::optional<float> PreferredHeight(float width) const override;
};

} // namespace engine
