#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "orvane/callbacks.h"

namespace Kestrelworks::Orvane::Misc {

/// Raises the clicks on its object, except while a drag is under way. It keeps the drags and the wheel from the
/// objects above; a `ScrollRectConflictResolverHelper` beside it passes them on.
class ScrollRectClickConflictResolver final : public Component,
                                              public PressHandler,
                                              public DragHandler,
                                              public WheelHandler {
public:
    Callback OnClick;

    void OnPointerClick(const PointerEvent&) override {
        if (_passesClicks)
            OnClick.Invoke();
    }
    void OnBeginDrag(const PointerEvent&) override { _passesClicks = false; }
    void OnEndDrag(const PointerEvent&) override { _passesClicks = true; }
    void OnScroll(const PointerEvent&) override {}

private:
    // A disabled component never hears the end of its drag.
    void OnDisable() override { _passesClicks = true; }

    bool _passesClicks = true;
};

} // namespace Kestrelworks::Orvane::Misc
