#include "orvane/controllers/transform_2d_controller.h"

#include "engine/scene/scene.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

// The input gate samples after the pointer's events, so its position is a frame old here.
Vector2 PointerPosition() {
    return Scene::Current().input.pointerPosition();
}

} // namespace

void Transform2DController::OnDragBegin() {
    if (!isLive())
        return;
    _Grab();
    onDragBegin.Invoke();
}

void Transform2DController::OnDrag() {
    if (!isLive())
        return;
    if (!_dragBegun) // enabled in the middle of a drag
        _Grab();
    rect().anchoredPosition =
        onDragBeginAnchoredPosition + (PointerPosition() - onDragBeginInputPosition) * coefficient;
    onDrag.Invoke();
}

void Transform2DController::OnDragEnd() {
    if (isLive())
        _LetGo();
}

void Transform2DController::OnDisableProcedure() {
    if (_dragBegun)
        _LetGo();
    OrvaneBase::OnDisableProcedure();
}

void Transform2DController::_Grab() {
    _dragBegun = true;
    onDragBeginAnchoredPosition = rect().anchoredPosition();
    onDragBeginInputPosition = PointerPosition();
}

void Transform2DController::_LetGo() {
    _dragBegun = false;
    onDragBeginAnchoredPosition = NoDrag;
    onDragBeginInputPosition = NoDrag;
    onDragEnd.Invoke();
}

} // namespace Kestrelworks::Orvane::Controllers
