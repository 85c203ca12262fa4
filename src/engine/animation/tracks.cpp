/*
 * Turns curves into tracks that each write one property of a scene object, canvas group or
 * graphic. Every public function hands its curve and a small setter to TrackOn, which ties them to
 * a Ref of the target and passes the curve's value to the setter while that Ref still holds.
 * Tracks that write the same property overwrite each other, as SlideY and SlideScreens do.
 */
#include "engine/animation/tracks.h"

#include "engine/scene/scene.h"
#include "engine/ui/visual.h"

namespace engine {

namespace {

template <class Target, class Apply>
Track TrackOn(Target& target, Curve curve, Apply apply) {
    return {std::move(curve), [ref = Ref<Target>(target), apply](float value) {
                if (ref)
                    apply(*ref, value);
            }};
}

// The shift is assigned as a whole, so x is read back first; that way a SlideX on the same object
// keeps its effect.
void ShiftY(SceneObject& object, float y) {
    object.rect.shift = {object.rect.shift().x, y};
}

} // namespace

// The canvas group is added when the track is made, not when it first plays, and the Ref follows
// the group rather than the object.
Track Fade(SceneObject& object, Curve alpha) {
    return TrackOn(object.GetOrAdd<CanvasGroup>(), std::move(alpha),
                   [](CanvasGroup& group, float value) { group.alpha = value; });
}

Track SlideX(SceneObject& object, Curve units) {
    return TrackOn(object, std::move(units),
                   [](SceneObject& target, float x) { target.rect.shift = {x, target.rect.shift().y}; });
}

Track SlideY(SceneObject& object, Curve units) {
    return TrackOn(object, std::move(units), ShiftY);
}

Track SlideScreens(SceneObject& object, Curve heights) {
    // The canvas height is read at each step, so a resize is followed: -1 on a canvas 1080 units
    // high shifts by -1080.
    return TrackOn(object, std::move(heights), [](SceneObject& target, float value) {
        ShiftY(target, value * Scene::Current().canvas().rect.size().y);
    });
}

Track Scale(SceneObject& object, Curve factor) {
    return TrackOn(object, std::move(factor),
                   [](SceneObject& target, float value) { target.rect.scale = {value, value}; });
}

Track Turn(SceneObject& object, Curve degrees) {
    return TrackOn(object, std::move(degrees),
                   [](SceneObject& target, float value) { target.rect.rotation = Turned(value); });
}

Track Tint(Graphic& graphic, Color from, Color to, Curve fraction) {
    return TrackOn(graphic, std::move(fraction),
                   [from, to](Graphic& target, float value) { target.color = Mix(from, to, value); });
}

Track Activate(SceneObject& object, Curve active) {
    return TrackOn(object, std::move(active), [](SceneObject& target, float value) { target.SetActive(value > 0); });
}

} // namespace engine
