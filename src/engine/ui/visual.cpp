/*
 * Passes opacity and clipping to the painter, and decides whether a point is caught, let through
 * or blocked for an object and what lies below it.
 */
#include "engine/ui/visual.h"

#include "engine/paint/painter.h"
#include "engine/ui/rect.h"

namespace engine {

Visual::Hit Graphic::HitTest(QPointF point) const {
    return isHitTarget && rect().localBox().contains(point) ? Hit::Catch : Hit::Miss;
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1.0f : 0.0f;
    isInteractable = shown;
    isHitTestable = shown;
}

void CanvasGroup::Paint(Painter& painter) const {
    painter.MultiplyOpacity(alpha());
}

void Mask::Paint(Painter& painter) const {
    painter.Clip(rect().localBox(), radius(), softness(), isEased());
}

Visual::Hit Mask::HitTest(QPointF point) const {
    // Inside, the children decide; outside, what is clipped away must not take the pointer.
    return rect().localBox().contains(point) ? Hit::Miss : Hit::Block;
}

} // namespace engine
