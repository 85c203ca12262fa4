/*
 * Scrolls by writing the offset into the content's `anchoredPosition`, which is the one place it
 * is kept. Drags write it at once, while the wheel only leaves a distance still to go.
 * `OnLateUpdate` then measures the velocity during a drag, or lets `_Coast` spend velocity, wheel
 * distance and stretch after it. It compares offsets between frames to raise `onValueChanged`,
 * whatever moved the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/scene.h"

#include <cmath>

namespace engine {

namespace {

constexpr float SpeedKeptAfterOneSecond = 0.135f;
constexpr float RestingSpeed = 8;
constexpr float VelocityResponse = 20; // a second; how fast the velocity follows the finger
constexpr float SpringResponse = 14;   // a second; how fast a stretched end, or a turn of the wheel, settles
constexpr float LongestStretch = 240;
constexpr float Settled = 0.25f;

/// How far the content follows a finger that is `beyond` the end.
float Stretched(float beyond) {
    // The content follows at half speed at first, then ever less, and stays short of
    // `LongestStretch`: 240 beyond the end shows as 240 * 240 / 720 = 80.
    return beyond * LongestStretch / (std::abs(beyond) + 2 * LongestStretch);
}

float Approach(float response, float seconds) {
    // The share of the remaining way to cover in this time. Being exponential, it adds up to the
    // same over a second at any frame rate; a response of 14 gives about 0.21 in a sixtieth of a
    // second.
    return 1 - std::exp(-response * seconds);
}

} // namespace

bool ScrollView::hasScroll() const {
    return _Range() > 0;
}

float ScrollView::normalizedPosition() const {
    const float range = _Range();
    const float travelled = range > 0 ? _Offset() / range : 0;
    return axis == Axis::Vertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The range comes from sizes as of the last layout, so pending changes must be laid out first.
    Scene::Current().UpdateLayout();
    _JumpTo((axis == Axis::Vertical ? 1 - position : position) * _Range());
}

void ScrollView::Reveal(const SceneObject& object) {
    Scene::Current().UpdateLayout();
    const Rect& viewport = content->parent()->rect;
    const QRectF box = (object.rect.toCanvas() * viewport.toCanvas().inverted()).mapRect(object.rect.localBox());
    const bool vertical = axis == Axis::Vertical;
    const auto pastEnd = float(vertical ? box.bottom() - viewport.size().y : box.right() - viewport.size().x);
    const auto fromStart = float(vertical ? box.top() : box.left());
    // An object 30 past the end moves the view by 30, and one that starts 40 before it by -40. One
    // larger than the viewport stops with its start in view: 100 past the end but 60 from the
    // start moves only 60.
    _JumpTo(std::clamp(_Offset() + std::min(std::max(pastEnd, 0.0f), fromStart), 0.0f, _Range()));
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    // Jumping to the present offset moves nothing, but it stops the coasting and the wheel under
    // the finger.
    _JumpTo(_Offset());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _JumpTo(_Offset());
    _isDragged = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged || !hasScroll())
        return;
    // The finger's offset is summed without limits, so moving back retraces the stretch. With a
    // range of 500, a finger at 740 shows the content at 500 + 80.
    _draggedOffset += _Along(event.delta) / PixelsPerUnit;
    const float within = std::clamp(_draggedOffset, 0.0f, _Range());
    _SetOffset(within + Stretched(_draggedOffset - within));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // Most mice have one wheel, which then turns a horizontal view too.
    const float turn = axis == Axis::Horizontal && event.scroll.x != 0 ? event.scroll.x : event.scroll.y;
    _velocity = 0;
    // Quick turns add up, and the target stays within the ends. At offset 100 with 50 still to go,
    // a turn of -180 aims at 330 and leaves 230, if the range allows.
    _wheelRest = std::clamp(_Offset() + _wheelRest - turn, 0.0f, _Range()) - _Offset();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Scene::Current().deltaTime();
    if (!content || seconds <= 0)
        return;
    // Ends the drag even if the pointer was let go without an `OnEndDrag`.
    _isDragged &= Scene::Current().input.isPointerHeld();
    if (_isDragged)
        _velocity = Mix(_velocity, (_Offset() - _lastOffset) / seconds, Approach(VelocityResponse, seconds));
    else
        _Coast(seconds);

    if (std::exchange(_lastOffset, _Offset()) != _Offset())
        onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = _wheelRest = 0;
}

float ScrollView::_Offset() const {
    return _Along(content->rect.anchoredPosition());
}

void ScrollView::_SetOffset(float offset) {
    const Vector2 position = content->rect.anchoredPosition();
    content->rect.anchoredPosition =
        axis == Axis::Vertical ? Vector2{position.x, offset} : Vector2{-offset, position.y};
}

void ScrollView::_JumpTo(float offset) {
    _SetOffset(offset);
    _draggedOffset = offset;
    _velocity = _wheelRest = 0;
}

float ScrollView::_Range() const {
    const Vector2 hidden = content->rect.size() - content->parent()->rect.size();
    const float range = axis == Axis::Vertical ? hidden.y : hidden.x;
    // A difference of up to `Settled` counts as no scroll, so rounding in the layout does not make
    // a view scrollable.
    return range > Settled ? range : 0;
}

float ScrollView::_Along(Vector2 movement) const {
    return axis == Axis::Vertical ? movement.y : -movement.x;
}

void ScrollView::_Coast(float seconds) {
    // An offset other than 0 goes on even at rest, since the range may have shrunk beneath it.
    if (_velocity == 0 && _wheelRest == 0 && _Offset() == 0)
        return;
    const float spring = Approach(SpringResponse, seconds);
    // The last bit is taken whole, or the distance would shrink forever without reaching 0.
    const float wheelStep = std::abs(_wheelRest) < Settled ? _wheelRest : _wheelRest * spring;
    _wheelRest -= wheelStep;

    const float offset = _Offset() + _velocity * seconds + wheelStep;
    const float within = std::clamp(offset, 0.0f, _Range());
    const float beyond = std::clamp(offset - within, -LongestStretch, LongestStretch) * (1 - spring);
    // Past an end the spring brakes the velocity hard; within the ends it fades by the same share
    // per second at any frame rate.
    _velocity *= beyond != 0 ? (1 - spring) * (1 - spring) : std::pow(SpeedKeptAfterOneSecond, seconds);
    if (std::abs(_velocity) < RestingSpeed)
        _velocity = 0;
    _SetOffset(std::abs(beyond) < Settled ? within : within + beyond);
}

} // namespace engine
