#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Moves `content` within its parent, the viewport, along one axis: by drags with inertia and elastic ends, and by
/// the wheel. The content's `anchoredPosition` is the scroll offset; at 0 it shows its top, or its left.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    Ref<SceneObject> content;
    Axis axis = Axis::Vertical;
    /// Clear it when another component takes the drags, and passes on those that are the view's.
    bool takesDragsItself = true;
    /// Raised with the normalised position whenever the content has moved.
    Event<float> onValueChanged;

    /// Whether the content is larger than the viewport.
    bool hasScroll() const;
    /// From 0 at the bottom or the left to 1 at the top or the right; beyond them while stretched.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls just far enough to show an object of the content.
    void Reveal(const SceneObject& object);

    bool takesDrags() const override { return takesDragsItself; }
    void OnInitializePotentialDrag(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    // Offsets count from the start of the content, and grow towards its end.
    float _Offset() const;
    void _SetOffset(float offset);
    void _JumpTo(float offset);
    float _Range() const;
    float _Along(Vector2 movement) const;
    void _Coast(float seconds);

    bool _isDragged = false;
    float _draggedOffset = 0; ///< where the finger would have it, without the elastic ends
    float _velocity = 0;
    float _wheelRest = 0;
    float _lastOffset = 0;
};

} // namespace engine
