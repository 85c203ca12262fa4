#pragma once

#include "orvane/orvane.h"

/// The app's tap button. It fires once the finger has lifted without a drag; a drag goes to what scrolls around it.
/// A tap is dropped when input has been blocked, or the button covered, since the finger went down.
class SimpleButtonController final : public Component, public PressHandler, public DragHandler {
public:
    Callback OnPress;
    /// Pressed, it shrinks; otherwise the nearest image darkens.
    bool isResizable = true;
    /// The button itself shrinks; otherwise each of its children does.
    bool isSelf = true;
    bool isActive = true;
    bool ignoreInteractibilityController = false;

    /// An inactive button is dimmed and refuses taps. `NULL_` flips the state.
    void Toggle(BoolExtender boolExtender);

    void OnPointerDown(const PointerEvent& event) override;
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { _Dragged(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { _Dragged(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { _Dragged(&DragHandler::OnEndDrag, event); }

private:
    void OnEnable() override;

    bool _TakesInput() const;
    /// `spot` is in the button's own box.
    bool _IsUncoveredAt(QPointF spot) const;
    Routine _OnPointerDown(QPointF spot);
    void _Dragged(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event);
    Ref<DragHandler> _Scroller() const;

    RoutineHandle _coroutine;
};
