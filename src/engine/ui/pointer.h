#pragma once

#include "engine/scene/geometry.h"

#include <QPointF>

namespace engine {

class SceneObject;

/// Drags are reported in the pixels of a screen 1125 wide, whatever the real screen.
inline constexpr float PixelsPerUnit = 1.5f;

struct PointerEvent {
    Vector2 position; ///< on the canvas, from its bottom left
    Vector2 delta;    ///< the movement of this step, at `PixelsPerUnit`
    Vector2 scroll;   ///< the wheel's movement in canvas units; y above 0 scrolls towards the top
    int presses = 1;  ///< 2 for the second press of a double click, and so on
};

// An event goes to the topmost object under the pointer, or to the nearest one above it in the tree that has a live
// handler of its kind. Every such handler on that object gets it. To forward an event, call another's handler.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, without a drag between.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Whether the engine sends it drags itself.
    virtual bool takesDrags() const { return true; }

    /// The pointer went down; it may become a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    /// The pointer passed the drag threshold. `OnDrag` follows at once, with the same event.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnScroll(const PointerEvent&) = 0;
};

/// The topmost object that takes the pointer at that place on the canvas: one with a live pointer handler, or with a
/// graphic that is a hit target. Null when there is none.
SceneObject* HitTest(SceneObject& canvas, Vector2 position);

/// A place on the canvas, in the object's `localBox`.
QPointF ToLocal(const SceneObject& object, Vector2 position);

} // namespace engine
