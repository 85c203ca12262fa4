/*
 * Wraps activation, hiding and destruction in animation clips. An operation builds a cue, checks
 * that it can be played, then `_Begin` plays it and schedules the last step for when the clip
 * ends; without a playable clip, `SetActive` and `Destroy` act at once and return 0.
 * `_wasAnimatedSetActive` keeps the start and enable procedures from playing an entrance over a
 * clip that is already under way.
 */
#include "orvane/controllers/game_object_controller.h"

#include "engine/scene/scene_object.h"
#include "orvane/controllers/main_controller.h"
#include "orvane/utilities/animation_helper.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

Routine After(float seconds, std::function<void()> step) {
    co_await Seconds(seconds);
    step();
}

// A clip of its own comes first; without one, a reversed exit borrows the entrance clip. The
// result is empty when there is neither, and then nothing is animated.
QString ExitClip(const QString& named, bool isReversed, const QString& entrance) {
    return named.isEmpty() && isReversed ? entrance : named;
}

} // namespace

GameObjectController::GameObjectController() : Dependent(&MainController::IsReady) {}

float GameObjectController::SetActive(bool active) {
    realActiveSelf = active;
    if (object().activeSelf() == active)
        return 0;
    const Cue cue = _SwitchCue(active);
    if (!_CanAnimate(cue)) {
        object().SetActive(active);
        return 0;
    }
    // Set before the object is activated, so that the enable procedure finds it and leaves the
    // clip alone.
    _wasAnimatedSetActive = true;
    object().SetActive(true);
    return _Begin(cue, [this, active] {
        object().SetActive(active);
        _wasAnimatedSetActive = false;
    });
}

float GameObjectController::ShowHide(bool active) {
    const Cue cue = _SwitchCue(active);
    // The parent and `useShowHideOnly` are not consulted here, unlike in `_CanAnimate`. Without a
    // clip the state stays as it was, so the same request can be made again later.
    if (gameObjectData.showHideState == active || cue.clip.isEmpty())
        return 0;
    gameObjectData.showHideState = active;
    return _Begin(cue, [] {});
}

float GameObjectController::Destroy() {
    const Cue cue = _DestroyCue();
    if (!_CanAnimate(cue)) {
        object().Destroy();
        return 0;
    }
    _wasAnimatedSetActive = true;
    object().SetActive(true);
    return _Begin(cue, [this] { object().Destroy(); });
}

Routine GameObjectController::StartProcedure() {
    _PlayEntrance(gameObjectData.startAnimationName);
    co_await Dependent::StartProcedure();
}

Routine GameObjectController::OnEnableProcedure() {
    _PlayEntrance(gameObjectData.activeAnimationName);
    co_await Dependent::OnEnableProcedure();
}

void GameObjectController::_Reset() {
    realActiveSelf = object().activeSelf();
    _wasAnimatedSetActive = false;
}

GameObjectController::Cue GameObjectController::_SwitchCue(bool active) const {
    const GameObjectData& data = gameObjectData;
    if (active)
        return {data.activeAnimationName};
    return {ExitClip(data.inactiveAnimationName, data.useActiveAnimationReverse, data.activeAnimationName),
            data.useActiveAnimationReverse, data.activeAnimationName};
}

GameObjectController::Cue GameObjectController::_DestroyCue() const {
    const GameObjectData& data = gameObjectData;
    return {ExitClip(data.destroyAnimationName, data.useStartAnimationReverse, data.startAnimationName),
            data.useStartAnimationReverse, data.startAnimationName};
}

bool GameObjectController::_CanAnimate(const Cue& cue) const {
    const SceneObject* parent = object().parent();
    return (!parent || parent->activeInHierarchy()) && !cue.clip.isEmpty() && !gameObjectData.useShowHideOnly;
}

void GameObjectController::_PlayEntrance(const QString& clip) {
    if (!clip.isEmpty() && !_wasAnimatedSetActive && !gameObjectData.useShowHideOnly)
        _Play({clip});
}

float GameObjectController::_Play(const Cue& cue) {
    Animation& animation = *object().Get<Animation>();
    if (!cue.isReversed)
        return AnimationHelper::Play(animation, cue.clip);
    // With an active clip of 0.5 seconds and no inactive one, hiding plays the active clip from
    // 0.5 back to 0.
    const float from = AnimationHelper::Time(animation, cue.opposite.isEmpty() ? cue.clip : cue.opposite);
    return AnimationHelper::Play(animation, cue.clip, -1, from);
}

float GameObjectController::_Begin(const Cue& cue, std::function<void()> lastStep) {
    // Drops the last step of the operation before. Otherwise a hide overtaken by `Destroy` would
    // still deactivate the object when its own time ran out.
    _coroutine.Stop();
    const float seconds = _Play(cue);
    _coroutine = StartRoutine(After(seconds, std::move(lastStep)));
    return seconds;
}

} // namespace Kestrelworks::Orvane::Controllers
