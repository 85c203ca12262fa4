#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Makes its object's rectangle a plain tap target. A drag that starts on it goes to whatever scrolls around it.
class Button final : public Component, public PressHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

/// Raises the drags on its object's rectangle as events, for a template to bind.
class DragArea final : public Component, public DragHandler {
public:
    Event<> onBeginDrag;
    Event<> onDrag;
    Event<> onEndDrag;

    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Invoke(); }
    void OnDrag(const PointerEvent&) override { onDrag.Invoke(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Invoke(); }
};

} // namespace engine
