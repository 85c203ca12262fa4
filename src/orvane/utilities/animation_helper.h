#pragma once

#include "engine/animation/animation.h"
#include "orvane/namespaces.h"

#include <QString>

namespace Kestrelworks::Orvane::Utilities::AnimationHelper {

/// The clip's length in seconds.
float Time(Animation& animation, const QString& animationName);

/// Plays the clip from `from` seconds, at the full frame rate, and returns its length at that speed.
/// `returnSkipped` multiplies the result by `from`; else `returnRemaining` does by 1 - `from`.
float Play(Animation& animation, const QString& animationName, float speed = 1, float from = 0,
           bool returnSkipped = false, bool returnRemaining = false);
/// Plays the clip from its end to its start, and returns how long that takes.
float PlayBackwards(Animation& animation, const QString& animationName, float speed = 1);

/// Holds the clip's pose at `to` seconds, and returns its length; the flags are those of `Play`.
float Skip(Animation& animation, const QString& animationName, float to, bool returnSkipped = false,
           bool returnRemaining = false);

} // namespace Kestrelworks::Orvane::Utilities::AnimationHelper
