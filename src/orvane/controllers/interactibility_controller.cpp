/*
 * Keeps the list of locks that closes the app to input, and samples the pointer and keys once a
 * frame. `AllowInput` records each refusal while a lock is held, and enough of them close together
 * make `_AutoReset` drop the locks that are not persistent; `OnUpdate` does the same after a long
 * time. Both paths share `_locks`, `_refusals` and `_autoResetTime`. The screensaver has a
 * separate counter, which the locks do not touch.
 */
#include "orvane/controllers/interactibility_controller.h"

#include "engine/scene/scene.h"
#include "orvane/optimisers/framerate_optimiser.h"
#include "orvane/utilities/date_time_helper.h"
#include "orvane/utilities/random_variable_generator.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

constexpr double BurstMillis = 5000;
constexpr std::size_t BurstRefusals = 6;

SceneStatic<int> screensaverBlockers;

} // namespace

SceneStatic<bool> InteractibilityController::HasInput;
SceneStatic<bool> InteractibilityController::IsInputStart;
SceneStatic<bool> InteractibilityController::IsInputEnd;
SceneStatic<Vector2> InteractibilityController::InputPosition{NoPosition};

bool InteractibilityController::AllowInput() {
    if (!IsReady())
        return false;
    if (Instance->_locks.empty())
        return true;
    // This may drop the locks, but the present request is still refused; only a later one can
    // pass.
    Instance->_InteractibilityRequested();
    return false;
}

QString InteractibilityController::Queue(QString code, bool persistant, std::source_location caller) {
    if (!IsReady())
        return {};
    if (code.isEmpty())
        code = RandomVariableGenerator::GetString();
    Instance->_locks.push_back({code, persistant, caller.function_name(), caller.file_name(), int(caller.line())});
    // Refusals count only against an unchanged set of locks, so taking or releasing one starts the
    // count afresh.
    Instance->_refusals.clear();
    return code;
}

void InteractibilityController::Release(const QString& code) {
    if (!IsReady())
        return;
    // Removes every lock with this code: two holders that share a code lose their locks together.
    std::erase_if(Instance->_locks, [&](const InteractibilityData& lock) { return lock.code == code; });
    Instance->_refusals.clear();
}

void InteractibilityController::DisableScreensaver() {
    ++*screensaverBlockers;
}

void InteractibilityController::EnableScreensaver() {
    // Stops at zero, so a surplus call cannot cancel a later `DisableScreensaver`.
    screensaverBlockers = std::max(*screensaverBlockers - 1, 0);
}

bool InteractibilityController::AllowScreensaver() {
    return screensaverBlockers == 0;
}

Routine InteractibilityController::_Setup() {
    co_await Singleton::_Setup();
    // Asks `IsLocked` rather than `AllowInput`, because a mere look must not count as a refusal.
    Scene::Current().input.isTypingHeld = [] { return IsLocked(); };
    // Only the start-up is sure to be followed by the reset that lifts this lock.
    if (!isStarted())
        _locks.push_back({.code = RandomVariableGenerator::GetString(), .isPersistant = true});
}

void InteractibilityController::_Reset() {
    _locks.clear();
    _AutoReset();
}

void InteractibilityController::OnUpdate() {
    if (!IsReady())
        return;
    _Sample();
    // The time runs from the last reset, not from when a lock was taken.
    if (!_locks.empty() && Scene::Current().time() - _autoResetTime > autoResetDuration)
        _AutoReset();
    // While the view changes, the page that a tap opens may still be on its way: letters typed meanwhile are its.
    if (!_locks.empty())
        Scene::Current().input.HoldTyping();
    if (ApplicationController::Instance->isDebug)
        debugger = {_locks.empty(), HasInput, _locks};
}

void InteractibilityController::_Sample() {
    const Scene& scene = Scene::Current();
    const Input& input = scene.input;
    IsInputStart = input.pointerWentDown();
    IsInputEnd = input.pointerWentUp();

    // A touch still counts in the frame in which it ends.
    const bool hasPointer = input.isPointerHeld() || IsInputEnd || input.wheelDelta() != Vector2();
    // Converts from reference units to screen pixels: on a screen 1080 wide with a reference width
    // of 540, a pointer at 100 becomes 200.
    const float pixelsPerUnit = float(scene.device.profile.screen.width()) / scene.display.referenceResolution.x;
    InputPosition = hasPointer ? input.pointerPosition() * pixelsPerUnit : NoPosition;
    HasInput = hasPointer || input.isAnyKeyHeld();
    if (HasInput)
        FramerateOptimiser::IncreaseFramerate();
}

void InteractibilityController::_InteractibilityRequested() {
    const double now = DateTimeHelper::MillisSinceEpoch();
    // Only refusals of the last 5 seconds remain, so the sixth within that span triggers the
    // reset.
    std::erase_if(_refusals, [now](double time) { return time < now - BurstMillis; });
    _refusals.push_back(now);
    if (_refusals.size() >= BurstRefusals)
        _AutoReset();
}

void InteractibilityController::_AutoReset() {
    // Restarted even if only persistent locks are left, which keeps `OnUpdate` from resetting
    // again in every frame.
    _autoResetTime = Scene::Current().time();
    std::erase_if(_locks, [](const InteractibilityData& lock) { return !lock.isPersistant; });
    _refusals.clear();
    HasInput = false;
}

} // namespace Kestrelworks::Orvane::Controllers
