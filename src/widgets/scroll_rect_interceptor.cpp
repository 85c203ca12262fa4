/*
 * Shares each drag between a sheet that rises from the bottom and the list inside it. `OnDrag`
 * moves the sheet through `_Move` until it is fully up, then passes events to the list, and gives
 * them back to the sheet once the list is at its top. The end of a gesture picks a resting pose,
 * and `_Settle` animates there; `ForceRun` and `BasketSpecial` go to `_Settle` directly. `Reset`
 * works out the height limits that the rest relies on, and `OnEnable` calls it if it has not run
 * yet.
 */
#include "widgets/scroll_rect_interceptor.h"

#include "widgets/back_button_controller.h"
#include "widgets/safe_area_controller.h"
#include "widgets/view_helpers.h"

namespace {

// In canvas units.
constexpr float HiddenMargin = 50;
// Measured within a single drag event, not over the whole gesture, as is `FlickStep`.
constexpr float SwipeStep = 50;
constexpr float FlickStep = 200;

constexpr float NearlyAll = 0.99f;
constexpr float SnapsWithin = 0.001f;

/// Beyond two thirds of its height, a sheet hardly follows the finger any more.
float RubberBanded(float position, float height) {
    // For a height of 900 the limit is -600, and a position of -700 becomes -610. The excess never
    // passes 5% of the canvas.
    const float limit = -height * 2 / 3;
    if (position < limit)
        return limit - std::min((limit - position) / 10, 0.05f * CanvasSize().y);
    return position >= -1 ? 0 : position;
}

} // namespace

void ScrollRectInterceptor::Reset() {
    const float canvas = CanvasSize().y;
    // Taken once, because the offsets are zeroed below and the original top could not be found
    // again.
    if (!_laidOutTop)
        _laidOutTop = _top() + rect().offsetMax().y / canvas;

    // Takes off the inset's share of the screen: with an inset of 5%, a full-screen sheet reaches
    // 0.95.
    _maxHeight = (sizing == Sizing::FullScreen ? 1 : maxHeight) + (SafeArea() - SafeAreaSlack) / canvas;
    const float resting = sizing == Sizing::LaidOut ? *_laidOutTop : sizing == Sizing::Fixed ? _maxHeight : minHeight;
    // Keeps the lower limit from passing the upper one, which `std::clamp` in `_Move` requires.
    _minHeight = std::min(resting, _maxHeight);
    if (sizing != Sizing::FullScreen) {
        rect().SetOffsets({rect().offsetMin().x, 0}, {rect().offsetMax().x, 0});
        _Place({_minHeight, 0});
    }
    // Put in its dismissed pose at once, with no animation and no `OnDismissed`.
    if (startSnapped) {
        _coroutine.Stop();
        ReleaseBackButton();
        _Place(_RestingPose(true));
    }
}

void ScrollRectInterceptor::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void ScrollRectInterceptor::ForceRun() {
    _Settle(false, {_minHeight, 0}, true);
}

void ScrollRectInterceptor::BasketSpecial() {
    _Settle(true, _RestingPose(true), true);
}

void ScrollRectInterceptor::ReleaseBackButton() {
    // Forgets the code as it hands it over, so that one entry is not released twice.
    BackButtonController::Unqueue(std::exchange(_backButtonCode, {}));
}

void ScrollRectInterceptor::OnInitializePotentialDrag(const PointerEvent& event) {
    _scrollRect().OnInitializePotentialDrag(event);
}

void ScrollRectInterceptor::OnBeginDrag(const PointerEvent& event) {
    _isTagChanged = false;
    _ignored = !InteractibilityController::AllowInput();
    if (!_ignored)
        InteractibilityController::Taken(&object());
    // `_state` tells whether the list has been given the start of this drag. A sheet that is fully
    // up gives it at once.
    _state = !_ignored && _isMaxHeight();
    if (_state)
        _scrollRect().OnBeginDrag(event);
}

void ScrollRectInterceptor::OnDrag(const PointerEvent& event) {
    if (_ignored || _isTagChanged)
        return;
    // Once a swipe has changed the tag, the rest of the gesture is ignored.
    _isTagChanged = _SwipesTag(event.delta);
    if (_isTagChanged)
        return;

    const float distance = event.delta.y / PixelsPerUnit;
    if (distance < -FlickStep && isDismissible)
        return ForceOnEndDrag(event);

    const bool isUpwards = distance > 0;
    _Trace(isUpwards ? "direction UP" : "direction DOWN");
    const bool isAtEnd = isUpwards ? _isMaxHeight() : _isMinScroll();
    if (isAtEnd)
        _Trace(isUpwards ? "_isMaxHeight" : "_isMinScroll");
    // Upwards the sheet grows before the list scrolls; downwards the list returns to its top
    // before the sheet moves.
    if (isUpwards ? !isAtEnd : isAtEnd) {
        _Move(distance);
    } else if (std::exchange(_state, true)) {
        _scrollRect().OnDrag(event);
    } else {
        _Trace("!_state");
        // The list takes over in mid-gesture, so it needs a beginning before later events reach
        // its `OnDrag`.
        _scrollRect().OnBeginDrag(event);
    }
}

void ScrollRectInterceptor::OnEndDrag(const PointerEvent& event) {
    if (!_ignored)
        _EndGesture(event, false);
}

void ScrollRectInterceptor::OnEnable() {
    if (!_laidOutTop)
        Reset();
}

void ScrollRectInterceptor::OnDisable() {
    // A sheet that is hidden half-way through a snap must not come back half-way.
    if (_coroutine) {
        _coroutine.Stop();
        _Place(_destination);
    }
    ReleaseBackButton();
}

float ScrollRectInterceptor::_height() const {
    return CanvasSize().y * _minHeight;
}

bool ScrollRectInterceptor::_isMaxHeight() const {
    return _top() >= NearlyAll * _maxHeight && _position() >= -1;
}

bool ScrollRectInterceptor::_isMinScroll() const {
    // A list too short to scroll counts as being at its top.
    return !_scrollRect().hasScroll() || _scrollRect().normalizedPosition() >= NearlyAll;
}

ScrollRectInterceptor::Pose ScrollRectInterceptor::_RestingPose(bool dismissed) const {
    // Leaves a strip `BasketStrip` high in view, where a real dismissal goes 50 units below the
    // screen.
    if (dismissed && isFakeDismissible)
        return {_minHeight, dimen::BasketStrip - _height()};
    if (dismissed)
        return {_minHeight, -HiddenMargin - _height()};
    // The nearer limit wins: between 0.5 and 0.9, a top of 0.75 goes to 0.9. A tie goes to the
    // lower one.
    return {_maxHeight - _top() < _top() - _minHeight ? _maxHeight : _minHeight, 0};
}

void ScrollRectInterceptor::_Place(Pose pose) {
    rect().anchorMax = {rect().anchorMax().x, pose.top};
    SetAnchoredY(rect(), pose.position);
}

bool ScrollRectInterceptor::_SwipesTag(Vector2 delta) const {
    const float sideways = std::abs(delta.x / PixelsPerUnit);
    // A swipe to the right asks for -1 and one to the left for 1. It counts only if `changeTag`
    // accepts it.
    return changeTag && sideways > std::abs(delta.y) && sideways > SwipeStep && changeTag(delta.x > 0 ? -1 : 1);
}

void ScrollRectInterceptor::_Move(float distance) {
    float top = std::clamp(_top() + distance / CanvasSize().y, _minHeight, _maxHeight);
    // Lands exactly on the limit, as the comparison with `_minHeight` below needs equality.
    if (top - _minHeight < SnapsWithin)
        top = _minHeight;
    if (_maxHeight - top < SnapsWithin)
        top = _maxHeight;
    const float position = RubberBanded(_position() + distance, _height());

    // A sheet that has slid down comes back up before it grows.
    const bool slides = isDismissible && (_position() < 0 || top == _minHeight);
    if (debug)
        qDebug() << distance << top << position << (slides ? "State B" : "State A");
    // Each event changes the height or the position, not both.
    _Place(slides ? Pose{_minHeight, position} : Pose{top, _position()});
}

void ScrollRectInterceptor::_EndGesture(const PointerEvent& event, bool forceDismiss) {
    // Shuts out further events of this gesture, such as those after a flick, until the next
    // `OnBeginDrag`.
    _ignored = true;
    if (std::exchange(_state, false))
        _scrollRect().OnEndDrag(event);
    // A sheet 900 high must have been pulled down by at least 300 to be dismissed.
    isDismissed = forceDismiss || (isDismissible && _top() <= _minHeight && -_position() >= _height() / 3);
    _Settle(isDismissed, _RestingPose(isDismissed), false);
}

void ScrollRectInterceptor::_Settle(bool dismissed, Pose pose, bool scrollsToTop) {
    if (!object().activeInHierarchy())
        return;
    ReleaseBackButton();
    // While such a sheet is open, the back key lowers it to its strip.
    if (isFakeDismissible && !dismissed)
        _backButtonCode = BackButtonController::Queue(this, [this] { BasketSpecial(); });

    const Pose from{_top(), _position()};
    const float scroll = _scrollRect().normalizedPosition();
    const auto step = [=, this](float fraction) {
        _Place({Mix(from.top, pose.top, fraction), Mix(from.position, pose.position, fraction)});
        if (scrollsToTop)
            _scrollRect().SetNormalizedPosition(Mix(scroll, 1.0f, fraction));
    };
    // Kept for `OnDisable`, which jumps here if the snap is cut short.
    _destination = pose;
    _coroutine.Stop();
    // The listeners below are called as the movement starts, not when it ends.
    _coroutine = StartRoutine(LerperController::Lerp(true, motion::Snap, 0.0f, 1.0f, step, {}));
    (dismissed ? OnDismissed : OnWelcomed).Invoke();
}

void ScrollRectInterceptor::_Trace(const char* line) const {
    if (debug)
        qDebug() << line;
}
