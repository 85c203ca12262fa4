#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/color.h"

namespace engine {

class Graphic;

// A track whose target has been destroyed does nothing.

/// The opacity of the object and everything below it.
Track Fade(SceneObject& object, Curve alpha);
/// Shifts in canvas units, to the right and upwards.
Track SlideX(SceneObject& object, Curve units);
Track SlideY(SceneObject& object, Curve units);
/// Shifts upwards in canvas heights: at -1 the object is below the screen, wherever it rests.
Track SlideScreens(SceneObject& object, Curve heights);
Track Scale(SceneObject& object, Curve factor);
Track Turn(SceneObject& object, Curve degrees);
/// `from` where the curve is 0, `to` where it is 1.
Track Tint(Graphic& graphic, Color from, Color to, Curve fraction);
/// The object is active where the curve is above 0.
Track Activate(SceneObject& object, Curve active);

} // namespace engine
