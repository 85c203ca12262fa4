/*
 * Carries a component through its life: created, enabled and disabled with its object, and ended
 * once. _FollowObject compares the state it should have with _isLive and calls a hook when they
 * differ. Starting and destroying are left to lists that the scene works through in its step.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "platform/guarded.h"

namespace engine {

Rect& Component::rect() const {
    return _object->rect;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _isEnabled)
        return;
    _isEnabled = enabled;
    _object->_IndexParts();
    _FollowObject();
}

void Component::Destroy() {
    Scene::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isEnded || !_object->activeInHierarchy())
        return {};
    const auto task = Scene::Current()._scheduler.Add(std::move(routine));
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle; });
    // Stored before it first runs, so that StopAllRoutines called from within the routine reaches
    // it too.
    _routines.emplace_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that code run by stopping a routine cannot disturb the loop.
    for (const RoutineHandle& handle : std::exchange(_routines, {}))
        handle.Stop();
}

void Component::Changed(Change change) {
    // There is no object yet while the constructor sets properties.
    if (_object)
        _object->Changed(change);
}

void Component::_Create() {
    if (!std::exchange(_isCreated, true))
        platform::Guarded([this] { OnCreated(); });
}

void Component::_FollowObject() {
    if (_object->_isBuilding)
        return;
    _Create();

    const bool live = _isEnabled && !_isEnded && _object->activeInHierarchy();
    if (live != _isLive) {
        // Set before the hook runs, so that a nested call sees the new state and does not repeat
        // the hook.
        _isLive = live;
        if (live && !_isStarted)
            Scene::Current()._starting.emplace_back(this);
        platform::Guarded([&] { live ? OnEnable() : OnDisable(); });
    }
    // Disabling the component alone leaves its routines running.
    if (!_object->activeInHierarchy())
        StopAllRoutines();
}

void Component::_End() {
    if (std::exchange(_isEnded, true) || !_isCreated)
        return;
    // With _isEnded set, this turns a live component off, so OnDisable comes before OnDestroy.
    _FollowObject();
    platform::Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

} // namespace engine
