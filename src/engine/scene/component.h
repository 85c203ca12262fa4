#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <vector>

namespace engine {

class Rect;
class SceneObject;

/// A piece of behaviour on a scene object. Made by `SceneObject::Add`; its constructor cannot use the object yet.
class Component : public Entity {
public:
    SceneObject& object() const { return *_object; }
    Rect& rect() const;

    bool isEnabled() const { return _isEnabled; }
    /// Enabled, on an object that is active in the hierarchy.
    bool isLive() const { return _isLive; }
    /// A disabled component gets no updates, takes no events and neither paints nor lays out. Its routines go on.
    void SetEnabled(bool enabled);
    /// Removes the component, but not its object, later in this frame.
    void Destroy();

    /// Runs the routine up to its first wait, and on from there in later frames. Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    void Changed(Change change) override;

protected:
    /// Once, when the template that adds it has been built, whether or not the object is active.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Also before a live component is destroyed.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    // Private, so that no override calls them: a component that has no use for the hook is not called again.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    void _Create();
    void _FollowObject();
    void _End();

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isEnded = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace engine
