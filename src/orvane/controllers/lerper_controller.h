#pragma once

#include "engine/animation/curve.h"
#include "orvane/dependent.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace Kestrelworks::Orvane::Controllers {

/// What a tween from a `Value` hands out: a float for any number, else a Vector2, QVector3D, QQuaternion or Color.
template <class Value>
using Tweened = std::conditional_t<std::is_arithmetic_v<Value>, float, Value>;

template <class Value>
using OnProcess = std::function<void(Value)>;
using OnStart = std::function<void()>;
using OnComplete = std::function<void()>;
using OnEnd = std::function<void()>;

/// Makes tweens: routines that hand `onProcess` a value each frame for `timer` seconds, and last of all exactly the
/// target. A tween belongs to whoever runs it, and calls nothing more once it is stopped.
class LerperController final : public Dependent {
public:
    LerperController();

    template <class Value>
    static Routine Lerp(float timer, Value previousValue, Tweened<Value> targetValue,
                        OnProcess<Tweened<Value>> onProcess, OnComplete onComplete = {}) {
        return Lerp(false, timer, previousValue, targetValue, std::move(onProcess), std::move(onComplete));
    }

    /// With `useInteractibilityController`, input is blocked throughout. `animationCurve` gives the speed.
    template <class Value>
    static Routine Lerp(bool useInteractibilityController, float timer, Value previousValue, Tweened<Value> targetValue,
                        OnProcess<Tweened<Value>> onProcess, OnComplete onComplete, Controllers::OnStart onStart = {},
                        OnEnd onEnd = {}, std::optional<Curve> animationCurve = {}, float delay = 0) {
        return _Run<Tweened<Value>>(Tweened<Value>(previousValue), targetValue, std::move(onProcess),
                                    {useInteractibilityController, timer, delay, std::move(animationCurve),
                                     std::move(onStart), std::move(onComplete), std::move(onEnd)});
    }

private:
    struct Course {
        bool locksInput;
        float timer;
        float delay;
        std::optional<Curve> speed;
        Controllers::OnStart onStart;
        OnComplete onComplete;
        OnEnd onEnd;
    };

    template <class Value>
    static Routine _Run(Value from, Value to, OnProcess<Value> onProcess, Course course);
};

} // namespace Kestrelworks::Orvane::Controllers
