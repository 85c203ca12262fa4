#pragma once

#include "engine/scene/geometry.h"
#include "orvane/callbacks.h"
#include "orvane/orvane_base.h"

namespace Kestrelworks::Orvane::Controllers {

/// Moves its rectangle with a drag. A template binds the three operations to a `DragArea`.
class Transform2DController final : public OrvaneBase {
public:
    static constexpr Vector2 NoDrag{-1, -1};

    Callback onDragBegin;
    Callback onDrag;
    /// Also raised when the component is disabled or destroyed during a drag.
    Callback onDragEnd;
    /// The rectangle's movement over the pointer's: at 1 it stays under the finger.
    float coefficient = 1;

    // Where the rectangle and the pointer were when the drag began, in canvas units.
    Vector2 onDragBeginAnchoredPosition = NoDrag;
    Vector2 onDragBeginInputPosition = NoDrag;

    // These do nothing while the component is disabled.
    void OnDragBegin();
    void OnDrag();
    void OnDragEnd();

private:
    void OnDisableProcedure() override;

    void _Grab();
    void _LetGo();

    bool _dragBegun = false;
};

} // namespace Kestrelworks::Orvane::Controllers
