/*
 * Routes each drag to one of two scroll views. Both hear of the press, whose position is kept; the
 * first drag event then picks a view, and `_currentScrollRect` holds it to the end, so the axis
 * cannot change midway.
 */
#include "orvane/misc/scroll_rect_conflict_resolver.h"

#include "engine/scene/scene_object.h"

#include <cmath>

namespace Kestrelworks::Orvane::Misc {

void ScrollRectConflictResolver::OnInitializePotentialDrag(const PointerEvent& event) {
    _currentScrollRect = nullptr;
    _pressPosition = event.position;
    verticalScrollRect->OnInitializePotentialDrag(event);
    horizontalScrollRect->OnInitializePotentialDrag(event);
}

void ScrollRectConflictResolver::OnBeginDrag(const PointerEvent& event) {
    _currentScrollRect = nullptr;
    _Chosen(event).OnBeginDrag(event);
}

void ScrollRectConflictResolver::OnDrag(const PointerEvent& event) {
    _Chosen(event).OnDrag(event);
}

void ScrollRectConflictResolver::OnEndDrag(const PointerEvent& event) {
    _Chosen(event).OnEndDrag(event);
    _currentScrollRect = nullptr;
    _pressPosition.reset();
}

void ScrollRectConflictResolver::OnScroll(const PointerEvent& event) {
    verticalScrollRect->OnScroll(event);
}

ScrollView& ScrollRectConflictResolver::_Chosen(const PointerEvent& event) {
    if (!_currentScrollRect) {
        // One step of a slow drag is too short to tell its direction.
        const Vector2 movement = _pressPosition ? event.position - *_pressPosition : event.delta;
        // A movement of (3, -10) picks the vertical view; a tie, such as (5, 5), goes to the
        // horizontal one.
        _currentScrollRect = std::abs(movement.y) > std::abs(movement.x) ? verticalScrollRect : horizontalScrollRect;
    }
    return *_currentScrollRect;
}

// Needs a resolver on the object or above it, as the result is dereferenced at once.
ScrollRectConflictResolver& ScrollRectConflictResolverHelper::_Resolver() const {
    return *object().GetInParents<ScrollRectConflictResolver>();
}

} // namespace Kestrelworks::Orvane::Misc
