#pragma once

#include "engine/scene/entity.h"
#include "engine/scene/geometry.h"

#include <QQuaternion>
#include <QRectF>
#include <QTransform>

#include <optional>

namespace engine {

class SceneObject;

/// Where an object lies in its parent. A new one fills its parent.
///
/// The anchors are fractions of the parent's size. The rectangle is as large as the space between them plus
/// `sizeDelta`, and its pivot lies `anchoredPosition` away from the same fraction of that space.
/// Inside a layout group the group gives the place instead: a `sizeDelta` other than 0 is then a fixed size on that
/// axis, and the anchors and `anchoredPosition` have no effect.
class Rect {
public:
    explicit Rect(SceneObject& object);

    LayoutProperty<Vector2> anchorMin;
    LayoutProperty<Vector2> anchorMax;
    LayoutProperty<Vector2> sizeDelta;
    Property<Vector2> pivot;
    Property<Vector2> anchoredPosition;

    // These move what is painted and hit, about the pivot, and leave the layout alone.
    Property<Vector2> shift;
    Property<Vector2> scale;
    Property<QQuaternion> rotation; ///< seen from the front, without perspective

    /// From the lower left anchor to the lower left corner.
    Vector2 offsetMin() const;
    /// From the upper right anchor to the upper right corner.
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    /// Where layout has a say, these are as of the last layout.
    Vector2 size() const;
    Box bounds() const;

    // Painting and hit testing count from the top left, with y down, as Qt does.
    QRectF localBox() const;
    QTransform toParent() const;
    QTransform toCanvas() const;

private:
    friend class Layout;

    Vector2 _ParentSize() const;
    Vector2 _AnchoredSize(Vector2 parentSize) const;

    /// What layout has worked out for this rectangle.
    struct Laid {
        bool isStale = true;
        std::optional<float> preferredWidth;
        std::optional<std::pair<float, float>> heightForWidth;
        std::optional<Box> place; ///< given by the parent's group
        std::optional<float> fittedWidth;
        std::optional<float> fittedHeight;
        Vector2 size;
    };

    SceneObject& _object;
    Laid _laid;
};

/// A turn within the screen, anticlockwise.
inline QQuaternion Turned(float degrees) {
    return QQuaternion::fromAxisAndAngle(0, 0, 1, degrees);
}

} // namespace engine
