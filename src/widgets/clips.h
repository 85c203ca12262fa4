#pragma once

#include "widgets/theme.h"

// The movements that screens share. Each runs from hidden, or off, to shown, or on.

Track FadeIn(SceneObject& object, float seconds = motion::Overlay);
/// Up from below the screen.
Track RiseIn(SceneObject& object, float seconds = motion::Overlay);
/// Up a little from below its place, and in: it never crosses the bars at the screen's edges.
std::vector<Track> LiftIn(SceneObject& object, float seconds = motion::Overlay);
/// From 0 to 1, eased.
Curve Ramp(float seconds = motion::Switch);

/// Adds the clip to the object's `Animation`, and holds its first pose.
Animation& AddClip(SceneObject& object, const QString& name, std::vector<Track> tracks);
/// A clip that rests at either end. It starts off.
ProceduralAnimator& AddSwitch(SceneObject& object, std::vector<Track> tracks);
/// A clip that plays when the object is shown through the controller, and backwards when it is hidden.
GameObjectController& AddShowHide(SceneObject& object, std::vector<Track> tracks);
/// A clip that repeats for as long as the object is active.
ConstantAnimator& AddLoop(SceneObject& object, std::vector<Track> tracks);

/// Plays the clip from its start, or backwards from its end, and returns how long that takes.
float PlayClip(Animation& animation, const QString& name, bool isForwards);
