#pragma once

#include "engine/animation/curve.h"
#include "orvane/namespaces.h"

namespace Kestrelworks::Orvane::Controllers {

enum class AnimationCurveType { EASE_IN_EASE_OUT, OVERSHOOT };

struct AnimationCurveContainer {
    AnimationCurveType animationCurveType;
    Curve animationCurve;
};

/// Follows a curve that gives a motion's speed over normalised time.
class AnimationCurveController {
public:
    explicit AnimationCurveController(Curve animationCurve);

    /// The area under the curve, by the trapezoidal rule in `resolution` steps.
    static float Integrate(const Curve& curve, float start, float end, int resolution);

    /// Moves on to normalised time `t`, and gives the share of the way that is covered. It never passes 1.
    float Proceed(float t);

private:
    Curve _animationCurve;
    float _area;
    float _end = 0;
    float _total = 0;
};

} // namespace Kestrelworks::Orvane::Controllers
