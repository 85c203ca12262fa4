/*
 * Makes the tracks that screens share, and puts them on objects as named clips. A driver added
 * beside the `Animation` finds its clip by that name, so both are given the same one.
 */
#include "widgets/clips.h"

Track FadeIn(SceneObject& object, float seconds) {
    return Fade(object, Ramp(seconds));
}

// Heights here count in screens: -1 is one whole screen below its place.
Track RiseIn(SceneObject& object, float seconds) {
    return SlideScreens(object, {{0, -1}, {seconds, 0, Ease::Out}});
}

// Starts 80 units below its place, and fades in over the same time as it rises.
std::vector<Track> LiftIn(SceneObject& object, float seconds) {
    constexpr float lift = 80;
    return {FadeIn(object, seconds), SlideY(object, {{0, -lift}, {seconds, 0, Ease::Out}})};
}

Curve Ramp(float seconds) {
    return {{0, 0}, {seconds, 1}};
}

Animation& AddClip(SceneObject& object, const QString& name, std::vector<Track> tracks) {
    auto& animation = object.GetOrAdd<Animation>();
    // Without the reset to 0 the object would keep the pose it was built in until the clip first
    // plays.
    animation.Add(name, std::move(tracks)).SetTime(0);
    return animation;
}

ProceduralAnimator& AddSwitch(SceneObject& object, std::vector<Track> tracks) {
    auto& animator = object.Add<ProceduralAnimator>();
    animator.animationName = "Switch";
    AddClip(object, animator.animationName, std::move(tracks));
    return animator;
}

GameObjectController& AddShowHide(SceneObject& object, std::vector<Track> tracks) {
    auto& controller = object.Add<GameObjectController>();
    controller.gameObjectData = {.activeAnimationName = "Show", .useActiveAnimationReverse = true};
    // Does not go through `AddClip`, which would set the hidden first pose at once.
    object.GetOrAdd<Animation>().Add(controller.gameObjectData.activeAnimationName, std::move(tracks));
    return controller;
}

ConstantAnimator& AddLoop(SceneObject& object, std::vector<Track> tracks) {
    auto& animator = object.Add<ConstantAnimator>();
    animator.animationName = "Loop";
    AddClip(object, animator.animationName, std::move(tracks));
    return animator;
}

float PlayClip(Animation& animation, const QString& name, bool isForwards) {
    return isForwards ? AnimationHelper::Play(animation, name) : AnimationHelper::PlayBackwards(animation, name);
}
