#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "orvane/callbacks.h"

namespace Kestrelworks::Orvane::Misc {

/// Tells when the slider on its object is taken hold of, and when it is let go.
class SliderController final : public Component, public DragHandler {
public:
    Callback onBeginDrag;
    Callback onEndDrag;

    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Invoke(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Invoke(); }
};

} // namespace Kestrelworks::Orvane::Misc
