#pragma once

#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/input.h"
#include "engine/window/display.h"
#include "platform/device.h"

#include <functional>

namespace engine {

class Animation;

/// The tree of objects and the frame that drives it. A process has one scene at a time.
class Scene {
public:
    explicit Scene(platform::Device& sceneDevice);
    ~Scene();

    static bool Exists();
    static Scene& Current();

    platform::Device& device;
    Display display;
    Input input;
    Resources resources;
    /// Asked when the user closes the window: false keeps it open. None lets it close.
    std::function<bool()> mayClose;

    /// The root object: 750 units wide, and as high as the screen's shape makes it.
    SceneObject& canvas() const { return *_canvas; }

    /// Engine time: the seconds that the frames so far have taken. A stall counts as a third of a second at most.
    double time() const { return _scheduler.time(); }
    float deltaTime() const { return _deltaTime; }

    /// One frame.
    void Step();
    /// Lays out what has changed, now. A frame does so by itself before it paints.
    void UpdateLayout();

    /// Tells the live components that the app has gained or lost the user's attention.
    void SetFocused(bool hasFocus);
    /// Tells the live components that the app is closing, and gives their last requests two seconds to leave.
    void Quit();

private:
    friend class Animation;
    friend class Component;
    friend class SceneObject;

    void _StartComponents();
    void _Update(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::* wanted);
    void _DestroyDoomed();
    void _Present();

    Scheduler _scheduler;
    double _lastStep;
    float _deltaTime = 0;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Animation>> _playing;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::unique_ptr<SceneObject> _canvas;
};

/// The device of the current scene.
inline platform::Device& CurrentDevice() {
    return Scene::Current().device;
}

} // namespace engine
