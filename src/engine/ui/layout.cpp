/*
 * Measures objects from their content and settles sizes from the top of the tree down, keeping the
 * results in each rectangle's `_laid`. `Invalidate` drops the cached measures of an object and of
 * those above it. `Update` then fits an object, lets its parts place the children, and goes on to
 * the active ones. It stops at an object that is neither stale nor of a new size, so whatever
 * alters a measure must call `Invalidate`.
 */
#include "engine/ui/layout.h"

namespace engine {

float Layout::PreferredWidth(SceneObject& object) {
    if (const float fixed = object.rect.sizeDelta().x; fixed != 0)
        return fixed;
    return _ContentWidth(object);
}

float Layout::PreferredHeight(SceneObject& object, float width) {
    if (const float fixed = object.rect.sizeDelta().y; fixed != 0)
        return fixed;
    return _ContentHeight(object, width);
}

void Layout::Place(SceneObject& child, const Box& place) {
    child.rect._laid.place = place;
}

void Layout::Invalidate(SceneObject& object) {
    // What is inactive takes no room, so its changes concern nobody above it.
    for (SceneObject* above = &object; above; above = above->activeSelf() ? above->parent() : nullptr) {
        Rect::Laid& laid = above->rect._laid;
        laid.isStale = true;
        laid.preferredWidth.reset();
        laid.heightForWidth.reset();
    }
}

void Layout::Update(SceneObject& object) {
    Rect::Laid& laid = object.rect._laid;
    // Fitting can change the size, so it comes before the size is read and compared.
    _Fit(object);
    const Vector2 size = object.rect.size();
    if (!laid.isStale && size == laid.size)
        return;
    laid.isStale = false;
    laid.size = size;

    // Old places are dropped first, so that a child which no part places any more does not keep
    // its last one.
    for (int i = 0; i < object.childCount(); ++i)
        object.child(i).rect._laid.place.reset();
    for (const LayoutPart* part : object.layoutParts())
        part->Arrange(size);
    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).activeSelf())
            Update(object.child(i));
}

float Layout::_ContentWidth(SceneObject& object) {
    auto& cached = object.rect._laid.preferredWidth;
    if (!cached) {
        float width = 0;
        for (const LayoutPart* part : object.layoutParts())
            width = std::max(width, part->PreferredWidth().value_or(0));
        const auto* element = FindPart<LayoutElement>(object);
        // The upper limit is applied last and wins: a minimum of 200 with a maximum of 100 gives
        // 100.
        cached = element ? std::min(std::max(width, element->minWidth()), element->maxWidth()) : width;
    }
    return *cached;
}

float Layout::_ContentHeight(SceneObject& object, float width) {
    auto& cached = object.rect._laid.heightForWidth;
    // Only the latest width is remembered; asking for another one measures again and replaces it.
    if (!cached || cached->first != width) {
        const auto* element = FindPart<LayoutElement>(object);
        float height = element ? element->minHeight() : 0;
        for (const LayoutPart* part : object.layoutParts())
            height = std::max(height, part->PreferredHeight(width).value_or(0));
        cached = {width, height};
    }
    return cached->second;
}

void Layout::_Fit(SceneObject& object) {
    Rect::Laid& laid = object.rect._laid;
    laid.fittedWidth.reset();
    laid.fittedHeight.reset();
    // A place given by the parent overrides both fitters.
    if (laid.place)
        return;

    if (const auto* shape = FindPart<AspectRatioFitter>(object)) {
        laid.fittedHeight = shape->PreferredHeight(object.rect.size().x);
    } else if (const auto* fitter = FindPart<ContentSizeFitter>(object)) {
        // The width is fitted first, because the height below is measured for the rectangle's
        // width.
        if (fitter->fitsWidth())
            laid.fittedWidth = _ContentWidth(object);
        if (fitter->fitsHeight())
            laid.fittedHeight = _ContentHeight(object, object.rect.size().x);
    }
}

std::optional<float> AspectRatioFitter::PreferredHeight(float width) const {
    // The ratio often comes from outside, with a picture or a record.
    constexpr float extreme = 50;
    // A width of 300 at a ratio of 1.5 gives 200. A ratio of 1000 counts as 50 and gives 6, and
    // one of 0, below 0 or NaN gives a square.
    return width / (aspectRatio() > 0 ? std::clamp(aspectRatio(), 1 / extreme, extreme) : 1);
}

} // namespace engine
