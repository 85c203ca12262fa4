#pragma once

#include "engine/ui/scroll_view.h"
#include "orvane/namespaces.h"

#include <optional>

namespace Kestrelworks::Orvane::Misc {

/// Gives each drag, whole, to one of two scroll views: the one along whose axis it has moved further when it begins.
/// The events come from the helpers on its object and below it.
class ScrollRectConflictResolver final : public Component {
public:
    Ref<ScrollView> verticalScrollRect;
    Ref<ScrollView> horizontalScrollRect;

    /// A press has no direction yet, so it halts both views.
    void OnInitializePotentialDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// The wheel always turns the vertical view.
    void OnScroll(const PointerEvent& event);

private:
    ScrollView& _Chosen(const PointerEvent& event);

    std::optional<Vector2> _pressPosition;
    Ref<ScrollView> _currentScrollRect;
};

/// Hands its object's drags and wheel to the nearest resolver, on that object or above it.
class ScrollRectConflictResolverHelper final : public Component, public DragHandler, public WheelHandler {
public:
    void OnInitializePotentialDrag(const PointerEvent& event) override { _Resolver().OnInitializePotentialDrag(event); }
    void OnBeginDrag(const PointerEvent& event) override { _Resolver().OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { _Resolver().OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { _Resolver().OnEndDrag(event); }
    void OnScroll(const PointerEvent& event) override { _Resolver().OnScroll(event); }

private:
    ScrollRectConflictResolver& _Resolver() const;
};

} // namespace Kestrelworks::Orvane::Misc
