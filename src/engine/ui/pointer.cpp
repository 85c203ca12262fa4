/*
 * Finds the object under a point, and maps points into an object's own space. Positions come in
 * from the canvas's bottom left and are flipped once to count from the top. `HitIn` then carries
 * the point down the tree, undoing one transform per level, and asks children before their parent.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/scene.h"
#include "engine/ui/visual.h"

namespace engine {

namespace {

bool HandlesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const auto& owned) {
        const Component* component = owned.get();
        return component->isLive() &&
               (dynamic_cast<const PressHandler*>(component) || dynamic_cast<const DragHandler*>(component) ||
                dynamic_cast<const WheelHandler*>(component));
    });
}

SceneObject* HitIn(SceneObject& object, QPointF inParent) {
    if (!object.activeSelf())
        return nullptr;
    bool hasArea = false;
    const QPointF point = object.rect.toParent().inverted(&hasArea).map(inParent);
    // An object scaled to 0 has no inverse transform, so neither it nor its children can be hit.
    if (!hasArea)
        return nullptr;

    bool isCaught = false;
    for (const Visual* visual : object.visuals()) {
        const Visual::Hit hit = visual->HitTest(point);
        // One blocking visual rules out the whole subtree, which is why the visuals are asked
        // before the children.
        if (hit == Visual::Hit::Block)
            return nullptr;
        isCaught |= hit == Visual::Hit::Catch;
    }
    // The last child is asked first. Children are searched even where the point is outside this
    // object's own box.
    for (int i = object.childCount() - 1; i >= 0; --i)
        if (SceneObject* found = HitIn(object.child(i), point))
            return found;
    return isCaught || (object.rect.localBox().contains(point) && HandlesPointer(object)) ? &object : nullptr;
}

QPointF FromTopLeft(Vector2 position) {
    return {position.x, Scene::Current().canvas().rect.size().y - position.y};
}

} // namespace

SceneObject* HitTest(SceneObject& canvas, Vector2 position) {
    return HitIn(canvas, FromTopLeft(position));
}

QPointF ToLocal(const SceneObject& object, Vector2 position) {
    return object.rect.toCanvas().inverted().map(FromTopLeft(position));
}

} // namespace engine
