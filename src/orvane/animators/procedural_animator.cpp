/*
 * Freezes a clip by setting its speed to zero and drives its normalised time by hand, in one jump
 * or through a lerp routine. Both ways pass through `_TurnTo`, which stops the move in progress
 * before it changes the state, so `_Target` read afterwards gives the new end.
 */
#include "orvane/animators/procedural_animator.h"

#include "engine/scene/scene_object.h"
#include "orvane/controllers/lerper_controller.h"
#include "orvane/controllers/main_controller.h"

namespace Kestrelworks::Orvane::Animators {

namespace {
constexpr float LastPose = 0.9999f;
}

ProceduralAnimator::ProceduralAnimator() : Dependent(&MainController::IsReady) {}

void ProceduralAnimator::Skip(bool newState) {
    if (_TurnTo(newState))
        _Reset();
}

void ProceduralAnimator::Animate(bool newState) {
    if (!_TurnTo(newState))
        return;
    const Clip& clip = _Hold();
    // The lerp starts from the pose the clip has now, so a move can turn back half-way. A 2-second
    // clip at a coefficient of 2 takes 1 second.
    _coroutine = StartRoutine(
        LerperController::Lerp(clip.length() / speedCoefficient, clip.normalizedTime(), _Target(), [this](float time) {
            object().Get<Animation>()->clip(animationName).SetNormalizedTime(time);
        }));
}

void ProceduralAnimator::Finish() {
    if (!_coroutine)
        return;
    // Stopped first, so that no later step of the lerp overwrites the final pose.
    _coroutine.Stop();
    _Reset();
}

void ProceduralAnimator::_Reset() {
    _Hold().SetNormalizedTime(_Target());
}

bool ProceduralAnimator::_TurnTo(bool newState) {
    if (newState == state)
        return false;
    _coroutine.Stop();
    if (const Ref<LerperController> lerper = object().Get<LerperController>())
        lerper->StopAllRoutines();
    state = newState;
    return true;
}

Clip& ProceduralAnimator::_Hold() {
    Animation& animation = *object().Get<Animation>();
    Clip& clip = animation.clip(animationName);
    clip.speed = 0;
    animation.Play(animationName);
    return clip;
}

float ProceduralAnimator::_Target() const {
    return state ? LastPose : 0;
}

} // namespace Kestrelworks::Orvane::Animators
