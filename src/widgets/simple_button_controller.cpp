/*
 * Turns a press into a tap, or hands the gesture to whatever scrolls around the button. A press
 * starts a routine that waits for the finger to lift, shows the pressed look for two frames,
 * checks again that the button may fire and only then invokes `OnPress`. Every drag step first
 * stops that routine through the shared `_coroutine`, so a gesture that became a drag cannot also
 * end as a tap.
 */
#include "widgets/simple_button_controller.h"

#include "widgets/haptic_controller.h"
#include "widgets/list_top_controller.h"

namespace {

constexpr float Coefficient = 0.9f;
constexpr double ShortestPress = 0.1;
constexpr float InactiveAlpha = 0.5f;

/// Shows a button as pressed for as long as it lives.
class PressedLook {
public:
    explicit PressedLook(const SimpleButtonController& button) {
        SceneObject& object = button.object();
        if (!button.isResizable)
            _Press(object.GetInParents<Image>(), [](Image& image) -> auto& { return image.color; });
        else
            for (const Ref<SceneObject>& part :
                 button.isSelf ? std::vector{Ref<SceneObject>(object)} : object.children())
                _Press(part, [](SceneObject& scaled) -> auto& { return scaled.rect.scale; });
    }
    ~PressedLook() {
        for (const auto& restore : _restores)
            restore();
    }

private:
    template <class Target, class PropertyOf>
    void _Press(const Ref<Target>& target, PropertyOf property) {
        // A button that darkens may find no image; it then has no pressed look, but still fires.
        if (!target)
            return;
        const auto normal = property(*target)();
        property(*target) = normal * Coefficient;
        // The comparison is with the exact value set above: a scale of 1 became 0.9, and 1 is put
        // back only if it still reads 0.9.
        _restores.emplace_back([=] {
            // What something else has set meanwhile stays.
            if (target && property(*target)() == normal * Coefficient)
                property(*target) = normal;
        });
    }

    std::vector<std::function<void()>> _restores;
};

} // namespace

void SimpleButtonController::Toggle(BoolExtender boolExtender) {
    isActive = boolExtender == BoolExtender::NULL_ ? !isActive : boolExtender == BoolExtender::TRUE;
    object().GetOrAdd<CanvasGroup>().alpha = isActive ? 1 : InactiveAlpha;
}

void SimpleButtonController::OnPointerDown(const PointerEvent& event) {
    if (!_TakesInput())
        return;
    // A new press drops a tap that is still pending, so one button never has two on the way.
    _coroutine.Stop();
    // The spot is kept in the button's own box, so it follows the button if that moves before the
    // tap fires.
    _coroutine = StartRoutine(_OnPointerDown(ToLocal(object(), event.position)));
}

void SimpleButtonController::OnInitializePotentialDrag(const PointerEvent& event) {
    if (const Ref<DragHandler> scroller = _Scroller())
        scroller->OnInitializePotentialDrag(event);
}

void SimpleButtonController::OnEnable() {
    if (!isActive)
        Toggle(BoolExtender::FALSE);
}

bool SimpleButtonController::_TakesInput() const {
    return isActive && (ignoreInteractibilityController || InteractibilityController::AllowInput());
}

// Maps the spot back to the canvas and flips its y for the hit test: on a canvas 1000 high, 200
// becomes 800. A hit on a descendant, such as a label, climbs to the button and counts; running
// out of parents means that something else lies on top.
bool SimpleButtonController::_IsUncoveredAt(QPointF spot) const {
    SceneObject& canvas = Scene::Current().canvas();
    const QPointF place = rect().toCanvas().map(spot);
    const SceneObject* hit = HitTest(canvas, {float(place.x()), canvas.rect.size().y - float(place.y())});
    while (hit && hit != &object())
        hit = hit->parent();
    return hit;
}

Routine SimpleButtonController::_OnPointerDown(QPointF spot) {
    const Scene& scene = Scene::Current();
    const double pressed = scene.time();
    // Both must hold: the finger is up and 0.1 has passed. A touch of 0.04 still waits out the
    // rest.
    while (scene.input.isPointerHeld() || scene.time() - pressed < ShortestPress)
        co_await NextFrame;
    {
        // The block ends the look before the handler runs, so the button is back to normal by
        // then.
        const PressedLook look(*this);
        co_await EndOfFrame;
        co_await EndOfFrame;
    }
    // An earlier tap, the back key or a reply may have changed the screen meanwhile.
    if (!_TakesInput() || !_IsUncoveredAt(spot))
        co_return;
    InteractibilityController::Taken(&object());
    HapticController::Run();
    OnPress.Invoke();
}

void SimpleButtonController::_Dragged(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) {
    _coroutine.Stop();
    if (const Ref<DragHandler> scroller = _Scroller())
        ((*scroller).*step)(event);
}

// A list top's own sheet comes first, then the nearest scroll view. If that view belongs to a
// sheet, the sheet takes the drag in its place; a sheet that is not live yields null, and the drag
// is dropped rather than given to the view behind its back.
Ref<DragHandler> SimpleButtonController::_Scroller() const {
    if (const Ref<ListTopController> listTop = object().Get<ListTopController>())
        return listTop->scrollRectInterceptor();
    const Ref<ScrollView> scrollRect = object().GetInParents<ScrollView>();
    if (!scrollRect)
        return nullptr;
    if (const Ref<ScrollRectInterceptor> sheet = scrollRect->object().Get<ScrollRectInterceptor>())
        return sheet->isLive() ? sheet : nullptr;
    return scrollRect;
}
