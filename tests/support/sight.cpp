/*
 * Works out what a viewer could see and touch in a scene. Survey lays the scene out and walks it
 * from the canvas down, carrying the transform, clip and opacity into the children, and lists
 * objects in painting order. Seen filters that list by label and by Sighting::isSeen, which asks
 * the scene's hit test. TwoCloseButtons relies on the painting order to tell which buttons a later
 * fill has covered. Since isSeen looks at Scene::Current(), the surveyed scene has to be the
 * current one.
 */
#include "support/sight.h"

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr float FaintestSeen = 0.1f;
/// A long text or list is seen from this much of it, wherever its middle is.
constexpr float TallEnough = 300;

// The transform, clip and opacity are copies, so what a mask or a fade changes here reaches this
// object's children but not its siblings.
void SurveyFrom(SceneObject& object, QTransform toCanvas, QRectF clip, float opacity, std::vector<Sighting>& found) {
    // QTransform applies the left factor first: from the object to its parent, then from the
    // parent to the canvas.
    toCanvas = object.rect.toParent() * toCanvas;
    const QRectF box = toCanvas.mapRect(object.rect.localBox());
    QString text;
    for (const Visual* visual : object.visuals()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(visual))
            opacity *= group->alpha();
        else if (dynamic_cast<const Mask*>(visual))
            clip &= box;
        else if (const auto* label = dynamic_cast<const Text*>(visual); label && label->color().a >= FaintestSeen)
            text = label->plainText();
        else if (const auto* field = dynamic_cast<const InputField*>(visual))
            text = field->shownText();
        // Leaves out the object with its whole subtree. Fades multiply: 0.5 inside 0.15 gives
        // 0.075, below the limit, though neither is so faint alone.
        if (visual->hidesAll() || opacity < FaintestSeen)
            return;
    }
    // Added before its children, because a parent is painted beneath them.
    found.push_back({&object, text, box, box & clip});
    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).activeSelf())
            SurveyFrom(object.child(i), toCanvas, clip, opacity, found);
}

// The sibling indexes from the root down to the object. Compared as lists, a greater path is
// painted later, which isSeen uses.
std::vector<int> PathTo(const SceneObject* object) {
    std::vector<int> path;
    for (; object->parent(); object = object->parent())
        path.insert(path.begin(), object->siblingIndex());
    return path;
}

/// Whether something painted after the object, of an opaque plain fill, covers all that shows of it.
bool Covered(const std::vector<Sighting>& survey, size_t index) {
    const QRectF shown = survey[index].visible;
    for (size_t above = index + 1; above < survey.size(); ++above) {
        const Ref<Image> fill = survey[above].object->Get<Image>();
        if (fill && fill->color().a >= 1 && fill->outline() == 0 && survey[above].visible.contains(shown))
            return true;
    }
    return false;
}

} // namespace

Vector2 Sighting::centre() const {
    // The boxes count y from the top and the result counts it from the bottom: on a canvas 1000
    // high, a middle at 200 becomes 800.
    return {float(visible.center().x()), Scene::Current().canvas().rect.size().y - float(visible.center().y())};
}

bool Sighting::isSeen() const {
    // A box whose middle is cut away still passes if at least 300 of its height shows: 320 left of
    // a list 900 high is enough, 40 left of a button 100 high is not.
    if (visible.isEmpty() || (!visible.contains(box.center()) && visible.height() < TallEnough))
        return false;
    const SceneObject* hit = HitTest(Scene::Current().canvas(), centre());
    if (!hit)
        return true;
    const auto own = PathTo(object);
    auto other = PathTo(hit);
    // With own path {0, 2}, a hit at {0, 2, 1} is cut to {0, 2} and does not cover it; a hit at
    // {0, 1} or at the parent {0} is painted earlier and does not either; a hit at {0, 3} does.
    other.resize(std::min(other.size(), own.size())); // its own children do not cover it
    return other <= own;
}

// Walks up through the parents and, unlike Survey, applies no limit of faintness, so a fade can be
// followed down to 0.
float Opacity(const SceneObject& object) {
    float opacity = 1;
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (!above->activeSelf())
            return 0;
        for (const Visual* visual : above->visuals())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(visual))
                opacity *= group->alpha();
            else if (dynamic_cast<const Layer*>(visual) && visual->hidesAll())
                return 0;
    }
    return opacity;
}

std::vector<Sighting> Survey(Scene& scene) {
    // The boxes are read from the rects, so the layout has to be up to date before the walk.
    scene.UpdateLayout();
    std::vector<Sighting> found;
    SurveyFrom(scene.canvas(), {}, scene.canvas().rect.localBox(), 1, found);
    return found;
}

std::vector<Sighting> Seen(Scene& scene, const QString& label) {
    std::vector<Sighting> exact;
    std::vector<Sighting> partial;
    for (const Sighting& sighting : Survey(scene)) {
        // The object's own name counts as an exact match too, so objects without text can be
        // found. Partial matches are returned only when no exact one is seen.
        const bool isExact = sighting.text == label || sighting.object->name == label;
        if ((isExact || sighting.text.contains(label)) && sighting.isSeen())
            (isExact ? exact : partial).push_back(sighting);
    }
    return exact.empty() ? partial : exact;
}

QString TwoCloseButtons(Scene& scene) {
    const auto survey = Survey(scene);
    QList<QPointF> places;
    for (size_t i = 0; i < survey.size(); ++i)
        if (survey[i].object->name == "Close" && !survey[i].visible.isEmpty() && !Covered(survey, i))
            places << survey[i].box.topLeft();
    // Comparing with the first place is enough to find buttons that lie apart. A distance of up to
    // 1 passes as the same place, so (10, 10) and (10, 10.5) are one button. Empty text means
    // nothing is wrong.
    for (const QPointF place : places)
        if (QLineF(place, places.front()).length() > 1)
            return QString("close buttons at %1,%2 and %3,%4")
                .arg(places.front().x())
                .arg(places.front().y())
                .arg(place.x())
                .arg(place.y());
    return {};
}
