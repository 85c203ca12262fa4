/*
 * Runs the one current scene frame by frame. Step takes the time, lays out, handles input, starts
 * and updates components, resumes routines, and then lays out again and paints. Components and
 * objects to be destroyed wait in lists that are emptied at two fixed points of the step, so
 * updates do not lose them midway. The component lists hold weak references and are walked by
 * VisitLive, which lets hooks add to them.
 */
#include "engine/scene/scene.h"

#include "engine/animation/animation.h"
#include "engine/scene/scene_static.h"
#include "engine/ui/layout.h"
#include "platform/guarded.h"

#include <stdexcept>

namespace engine {

namespace {

// After a pause of 5 seconds, the frame still counts as a third of a second.
constexpr double LongestFrame = 1.0 / 3;
constexpr double QuitGrace = 2;

Scene* current = nullptr;

// A local static exists from its first use, so resets can be registered even while other globals
// are being initialised.
std::vector<std::function<void()>>& StaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

/// Calls `visit` on each of the list that is live, also those added meanwhile, and drops those that it is done with.
template <class T, class Visit>
void VisitLive(std::vector<Ref<T>>& components, Visit visit) {
    // Goes by index and reads the size anew, because a visit may append and move the storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        T* component = components[i].get();
        // A component that is not live stays in the list unvisited, ready for when it is live
        // again.
        if (component && component->isLive() && !visit(*component))
            components[i] = nullptr;
    }
    std::erase_if(components, [](const Ref<T>& component) { return !component; });
}

} // namespace

void AfterEveryScene(std::function<void()> reset) {
    StaticResets().push_back(std::move(reset));
}

Scene::Scene(platform::Device& sceneDevice)
    : device(sceneDevice), _lastStep(device.clock.seconds()), _canvas(std::make_unique<SceneObject>()) {
    if (current)
        throw std::logic_error("There is a scene already.");
    current = this;

    const QSize screen = device.profile.screen;
    const float width = display.referenceResolution.x;
    _canvas->name = "Canvas";
    _canvas->rect.anchorMax = {0, 0};
    _canvas->rect.pivot = {0, 0};
    // The canvas takes the reference width and the screen's proportions: with a reference width of
    // 1080, a screen of 1440 by 2960 gives 1080 by 2220.
    _canvas->rect.sizeDelta = {width, width * float(screen.height()) / float(screen.width())};
    _canvas->_activeInHierarchy = true;
}

Scene::~Scene() {
    // The hooks run while the tree is whole and Current() still works; current is therefore
    // cleared last.
    _canvas->_End();
    _canvas.reset();
    for (const auto& reset : StaticResets())
        reset();
    current = nullptr;
}

bool Scene::Exists() {
    return current != nullptr;
}

Scene& Scene::Current() {
    if (!current)
        throw std::logic_error("There is no scene.");
    return *current;
}

void Scene::Step() {
    const double now = device.clock.seconds();
    // The last step is set to the real time, so what the limit cuts off is not made up later.
    const double delta = std::min(now - std::exchange(_lastStep, now), LongestFrame);
    _deltaTime = float(delta);
    _scheduler.BeginFrame(delta);
    // Labels last for one frame. If there were some, a repaint is due to wipe them, even when no
    // new ones come.
    if (!std::exchange(display.labels, {}).empty())
        display.needsPaint = true;

    // Input comes next and should meet up-to-date positions.
    UpdateLayout();
    input._Dispatch();
    device.dispatcher.RunDue();
    _StartComponents();
    _Update(_updating, &Component::OnUpdate, &Component::_wantsUpdate);
    _scheduler.Resume(Wait::Kind::Time);
    VisitLive(_playing, [this](Animation& animation) { return animation._Advance(_deltaTime); });
    _Update(_lateUpdating, &Component::OnLateUpdate, &Component::_wantsLateUpdate);
    _DestroyDoomed();
    // Takes in what the updates, routines and animations changed, before it is painted.
    UpdateLayout();
    _Present();
    _scheduler.Resume(Wait::Kind::EndOfFrame);
    // Covers what the routines resumed after painting have doomed.
    _DestroyDoomed();
}

void Scene::UpdateLayout() {
    const Vector2 size = _canvas->rect.sizeDelta();
    // The height scales along with the width: 1080 by 2220 becomes 720 by 1480 when the reference
    // width changes to 720.
    if (const float width = display.referenceResolution.x; width > 0)
        _canvas->rect.sizeDelta = size * (width / size.x);
    Layout::Update(*_canvas);
}

void Scene::SetFocused(bool hasFocus) {
    auto components = _canvas->GetAllInChildren<Component>();
    VisitLive(components, [hasFocus](Component& component) {
        platform::Guarded([&] { component.OnAppFocus(hasFocus); });
        return true;
    });
}

void Scene::Quit() {
    auto components = _canvas->GetAllInChildren<Component>();
    VisitLive(components, [](Component& component) {
        platform::Guarded([&] { component.OnAppQuit(); });
        return true;
    });
    // Comes after the hooks, which may still make requests.
    device.http.Drain(QuitGrace);
}

void Scene::_StartComponents() {
    VisitLive(_starting, [this](Component& component) {
        // A component that was enabled twice before its start is in the list twice; the flag lets
        // OnStart run once.
        if (!std::exchange(component._isStarted, true)) {
            // Step updates the lists after this, so a component gets its first update in the frame
            // in which it starts.
            _updating.emplace_back(component);
            _lateUpdating.emplace_back(component);
            platform::Guarded([&] { component.OnStart(); });
        }
        return false;
    });
    _starting.clear(); // the rest come back when they are enabled again
}

void Scene::_Update(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::* wanted) {
    VisitLive(components, [=](Component& component) {
        platform::Guarded([&] { (component.*hook)(); });
        // Read after the call: the base hook clears the flag, so a component that does not
        // override it leaves the list after one call.
        return component.*wanted;
    });
}

void Scene::_DestroyDoomed() {
    // Destroy hooks may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The list is swapped out, so that hooks can add to a fresh one. The reference is tested
        // because an earlier removal may have destroyed its target.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component)
                component->object()._Remove(*component);
        for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
            if (SceneObject* object = doomed.get()) {
                // Ends the object before it is detached, so its destroy hooks still find it in the
                // tree.
                object->_End();
                object->_Detach();
            }
        }
    }
}

void Scene::_Present() {
    // An interval of 2 paints on rounds 0, 2, 4 and so on. The lower bound of 1 avoids dividing by
    // zero.
    const bool isDue = _scheduler.round(Wait::Kind::Time) % std::max(display.renderInterval, 1) == 0;
    if (!isDue || !display.present || (!display.needsPaint && display.labels.empty()))
        return;
    // Cleared before painting, so that a change made during it asks for another paint. A frame
    // that is skipped above leaves the request standing.
    display.needsPaint = false;
    platform::Guarded(display.present);
}

} // namespace engine
