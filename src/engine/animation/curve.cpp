/*
 * Finds the two keys around a time and blends their values by the later key's easing. The search
 * is binary, so the keys must be in order of time.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f; // a tenth beyond the target
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // It starts at 0 and ends at 1 like the others, but rises above 1 on the way.
    case Ease::Overshoot: return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    }
    return t;
}

} // namespace

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // This is the first key strictly later than `time`, so the divisor below is above zero even
    // where two keys share a time; there the second one's value holds from that time on.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == _keys.end())
        return previous.value;
    return std::lerp(previous.value, next->value,
                     Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

} // namespace engine
