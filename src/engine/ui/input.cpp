/*
 * Turns the pointer, key and text steps queued since the last frame into calls on the handlers of
 * scene objects and on the focused handler. _Dispatch resets the frame's state, hands over typing
 * kept earlier, then gives the queued steps in order to the _Take overloads. A press fixes which
 * objects get the press and the drag, and later moves and the release go to those two wherever the
 * pointer is by then. Typing that the focus may not take yet is kept, and _GiveKept delivers it
 * when the focus changes or a later frame begins.
 */
#include "engine/ui/input.h"

#include "engine/scene/scene.h"
#include "engine/ui/visual.h"
#include "platform/guarded.h"

namespace engine {

namespace {

constexpr float DragThreshold = 12;
constexpr double DoubleClickSeconds = 0.4;
/// How long typing waits for a field to take the focus once the app has stopped changing what shows. Far longer than
/// any motion that opens one.
constexpr double UnfocusedTypingSeconds = 2;
constexpr std::size_t MaxUnfocusedTyping = 256;

// Reaching the threshold counts: an offset of (6, 10) gives 136 and stays below 144, while (12, 0)
// gives 144 and is apart.
bool IsApart(Vector2 a, Vector2 b) {
    return (a - b).lengthSquared() >= DragThreshold * DragThreshold;
}

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
    std::vector<Handler*> handlers;
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        auto* handler = component->isLive() ? dynamic_cast<Handler*>(component) : nullptr;
        // A drag handler that declines drags counts as absent, so Receiver climbs on to an
        // ancestor that takes them.
        if constexpr (std::same_as<Handler, DragHandler>) {
            if (handler && !handler->takesDrags())
                continue;
        }
        if (handler)
            handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest object, from `hit` upwards, that takes events of that kind.
template <class Handler>
SceneObject* Receiver(SceneObject* hit) {
    while (hit && HandlersOn<Handler>(hit).empty())
        hit = hit->parent();
    return hit;
}

// A null receiver has no handlers, so callers need not check for one.
template <class Handler>
void Send(const SceneObject* receiver, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(receiver))
        platform::Guarded([&] { (handler->*hook)(event); });
}

/// What is under the pointer, unless a canvas group keeps events from it.
SceneObject* InteractableAt(Vector2 position) {
    // One enabled, non-interactable group anywhere above blocks the hit entirely; what lies behind
    // is not tried instead.
    SceneObject* hit = HitTest(Scene::Current().canvas(), position);
    for (const SceneObject* above = hit; above; above = above->parent())
        if (const auto group = above->Get<CanvasGroup>(); group && group->isEnabled() && !group->isInteractable)
            return nullptr;
    return hit;
}

} // namespace

void Input::SetFocus(const Ref<KeyHandler>& handler) {
    if (handler == _focus)
        return;
    // The new focus is in place before the old handler hears of its loss, so a call back into
    // Input from there sees the new one.
    if (const Ref<KeyHandler> previous = std::exchange(_focus, handler))
        platform::Guarded([&] { previous->OnFocusLost(); });
    if (!handler && !busy())
        _unfocused.clear();
    _GiveKept();
}

// While the app is busy, only a focus gained since it was last idle qualifies. If A had the focus
// when a page began to open, A gets nothing, but B takes typing as soon as it is focused.
bool Input::_TakesTyping() const {
    return _focus && (_focus != _settled || !busy());
}

void Input::_GiveKept() {
    if (_unfocused.empty() || !_TakesTyping())
        return;
    // Emptied before delivery, because a key that moves the focus re-enters this method through
    // SetFocus and would otherwise deliver the same typing twice. Typing that has waited too long
    // is thereby dropped as well.
    const auto waiting = std::exchange(_unfocused, {});
    if (Scene::Current().time() - _unfocusedSince > UnfocusedTypingSeconds)
        return;
    // A key may move the focus on, as Tab and Enter do; the rest follows it.
    for (const auto& typing : waiting)
        platform::Guarded([&] {
            if (const auto* stroke = std::get_if<KeyStroke>(&typing); stroke && _focus)
                _focus->OnKey(*stroke);
            else if (const auto* composition = std::get_if<Composition>(&typing); composition && _focus)
                _focus->OnComposition(*composition);
        });
}

bool Input::isTypingQueued() const {
    return std::ranges::any_of(_queue, [](const auto& step) { return !std::holds_alternative<PointerStep>(step); });
}

void Input::_Dispatch() {
    _frame = {};
    // The time to wait for a field begins once the app has stopped changing what shows.
    if (!busy())
        _settled = _focus;
    else if (!_unfocused.empty())
        _unfocusedSince = Scene::Current().time();
    // Comes before the queue so that older typing arrives first, and is needed here because the
    // app becoming idle lets the focus take typing without any call to SetFocus.
    _GiveKept();
    // Steps that handlers queue during the loop wait for the next dispatch.
    const auto queue = std::exchange(_queue, {});
    // False past the end, so a trailing move is still taken. Of moves to 10, 20 and 30 only the
    // last is, and its delta covers the whole run, since _position still holds the point before
    // it.
    const auto isMove = [&](std::size_t index) {
        const auto* step = index < queue.size() ? std::get_if<PointerStep>(&queue[index]) : nullptr;
        return step && step->kind == PointerStep::Move;
    };
    // A run of moves is one step, so that a drag does not depend on how often the mouse reports.
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (!isMove(i) || !isMove(i + 1))
            std::visit([this](const auto& item) { platform::Guarded([&] { _Take(item); }); }, queue[i]);
}

void Input::_Take(const PointerStep& step) {
    switch (step.kind) {
    case PointerStep::Press: _Press(step.position); break;
    case PointerStep::Move: _Move(step.position); break;
    case PointerStep::Release:
        // Moving first lets a jump past the threshold become a drag, which then rules out the
        // click.
        _Move(step.position);
        _Release(true);
        break;
    case PointerStep::Wheel:
        _Move(step.position);
        _frame.wheel = _frame.wheel + step.scroll;
        Send(Receiver<WheelHandler>(InteractableAt(step.position)), &WheelHandler::OnScroll,
             {.position = step.position, .scroll = step.scroll});
        break;
    case PointerStep::Cancel:
        _Release(false);
        _heldKeys.clear();
        break;
    }
}

void Input::_Take(const KeyStroke& stroke) {
    if (!stroke.isRepeat) {
        _heldKeys.insert(stroke.key);
        _frame.keys.insert(stroke.key);
    }
    // Already recorded above, so KeyWentDown reports this key although no handler receives it.
    if (stroke.key == BackKey)
        return;
    if (_TakesTyping())
        _focus->OnKey(stroke);
    else if (!stroke.text.isEmpty() && std::ranges::all_of(stroke.text, [](QChar c) { return c.isPrint(); }))
        _Keep(stroke); // letters only: Enter, Tab and the arrows act on what shows now
}

void Input::_Take(Qt::Key released) {
    _heldKeys.remove(released);
}

void Input::_Take(const Composition& composition) {
    if (_TakesTyping())
        _focus->OnComposition(composition);
    else
        _Keep(composition);
}

void Input::_Keep(std::variant<KeyStroke, Composition> typing) {
    if (_unfocused.empty())
        _unfocusedSince = Scene::Current().time();
    // Once full, the newest typing is dropped and the oldest stays.
    if (_unfocused.size() < MaxUnfocusedTyping)
        _unfocused.push_back(std::move(typing));
}

void Input::_Press(Vector2 position) {
    // A second press without a release ends the first one, with no click.
    _Release(false);
    _unfocused.clear();
    const double now = Scene::Current().time();
    // Each press is measured against the one before: at 1.0, 1.3 and 1.6 seconds on one spot they
    // count 1, 2, 3, and one at 2.1 starts again at 1.
    _presses = now - _pressTime < DoubleClickSeconds && !IsApart(position, _pressPosition) ? _presses + 1 : 1;
    _pressTime = now;
    _position = _pressPosition = position;
    _isHeld = _frame.wentDown = true;
    _isDrag = false;

    // Resolved separately, so a button inside a scrolling area gets the press while the area gets
    // the drag.
    SceneObject* hit = InteractableAt(position);
    _pressed = Receiver<PressHandler>(hit);
    _dragged = Receiver<DragHandler>(hit);
    if (const auto* focused = dynamic_cast<Component*>(_focus.get());
        focused && _pressed.get() != &focused->object() && !busy())
        SetFocus(nullptr);

    const PointerEvent event{.position = position, .presses = _presses};
    Send(_pressed.get(), &PressHandler::OnPointerDown, event);
    Send(_dragged.get(), &DragHandler::OnInitializePotentialDrag, event);
}

void Input::_Move(Vector2 position) {
    const Vector2 movement = position - std::exchange(_position, position);
    if (!_isHeld || !_dragged || movement == Vector2{})
        return;
    const PointerEvent event{.position = position, .delta = movement * PixelsPerUnit, .presses = _presses};
    // A drag once begun stays one even if the pointer returns. OnDrag follows OnBeginDrag with the
    // same event, whose delta is the last movement only, not the distance from the press.
    if (!_isDrag && IsApart(position, _pressPosition)) {
        _isDrag = true;
        Send(_dragged.get(), &DragHandler::OnBeginDrag, event);
    }
    if (_isDrag)
        Send(_dragged.get(), &DragHandler::OnDrag, event);
}

void Input::_Release(bool mayClick) {
    // Makes a repeated release, or a cancel with nothing held, do nothing.
    if (!std::exchange(_isHeld, false))
        return;
    _frame.wentUp = true;

    const PointerEvent event{.position = _position, .presses = _presses};
    Send(_pressed.get(), &PressHandler::OnPointerUp, event);
    if (_isDrag)
        Send(_dragged.get(), &DragHandler::OnEndDrag, event);
    else if (mayClick && Receiver<PressHandler>(InteractableAt(_position)) == _pressed.get())
        Send(_pressed.get(), &PressHandler::OnPointerClick, event);
}

} // namespace engine
