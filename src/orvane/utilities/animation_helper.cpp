/*
 * Starts a named clip at a given speed and time and returns a duration taken from its length. Play
 * and Skip share Start; Play also raises the frame rate and divides the duration by the speed.
 */
#include "orvane/utilities/animation_helper.h"

#include "orvane/optimisers/framerate_optimiser.h"

#include <cmath>

namespace Kestrelworks::Orvane::Utilities::AnimationHelper {

namespace {

float Start(Animation& animation, const QString& name, float speed, float time, bool returnSkipped,
            bool returnRemaining) {
    Clip& clip = animation.clip(name);
    clip.speed = speed;
    clip.SetTime(time);
    animation.Play(name);
    if (returnSkipped)
        return clip.length() * time;
    return returnRemaining ? clip.length() * (1 - time) : clip.length();
}

} // namespace

float Time(Animation& animation, const QString& animationName) {
    return animation.clip(animationName).length();
}

float Play(Animation& animation, const QString& animationName, float speed, float from, bool returnSkipped,
           bool returnRemaining) {
    FramerateOptimiser::IncreaseFramerate();
    // The speed must not be 0 here. Its sign only sets the direction, so abs keeps the duration
    // positive: a 2 s clip at speed -2 takes 1 s.
    return Start(animation, animationName, speed, from, returnSkipped, returnRemaining) / std::abs(speed);
}

float PlayBackwards(Animation& animation, const QString& animationName, float speed) {
    return Play(animation, animationName, -speed, Time(animation, animationName));
}

float Skip(Animation& animation, const QString& animationName, float to, bool returnSkipped, bool returnRemaining) {
    // Speed 0 keeps the pose still; going straight to Start avoids Play's division by it.
    return Start(animation, animationName, 0, to, returnSkipped, returnRemaining);
}

} // namespace Kestrelworks::Orvane::Utilities::AnimationHelper
