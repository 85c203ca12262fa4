/*
 * Turns a speed curve into progress by adding up the area passed since the last call, as a share
 * of the whole area from 0 to 1.
 */
#include "orvane/controllers/animation_curve_controller.h"

#include <algorithm>
#include <utility>

namespace Kestrelworks::Orvane::Controllers {

namespace {
constexpr int Resolution = 100;
}

AnimationCurveController::AnimationCurveController(Curve animationCurve)
    : _animationCurve(std::move(animationCurve)), _area(Integrate(_animationCurve, 0, 1, Resolution)) {}

float AnimationCurveController::Integrate(const Curve& curve, float start, float end, int resolution) {
    const float step = (end - start) / float(resolution);
    float sum = (curve.Evaluate(start) + curve.Evaluate(end)) / 2;
    for (int i = 1; i < resolution; ++i)
        sum += curve.Evaluate(start + float(i) * step);
    return step * sum;
}

float AnimationCurveController::Proceed(float t) {
    // The old end becomes the new start, so successive calls cover adjoining stretches.
    const float start = std::exchange(_end, t);
    // At a constant speed of 2, moving from 0 to 0.25 adds 0.5 / 2 = 0.25.
    if (_area != 0)
        _total = std::min(_total + Integrate(_animationCurve, start, _end, Resolution) / _area, 1.0f);
    return _total;
}

} // namespace Kestrelworks::Orvane::Controllers
