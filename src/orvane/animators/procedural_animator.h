#pragma once

#include "engine/animation/animation.h"
#include "orvane/dependent.h"

#include <QString>

namespace Kestrelworks::Orvane::Animators {

/// Holds a clip of its object's `Animation` at one of its two ends, and moves it to the other: a toggle.
class ProceduralAnimator final : public Dependent {
public:
    ProceduralAnimator();

    /// The end at which the clip rests, or to which it is moving; true is its last pose.
    bool state = false;
    QString animationName;
    /// A move takes the clip's length over this, however far it has to go.
    float speedCoefficient = 1;

    // Asking for the present state does nothing.
    void Skip(bool newState);
    void Toggle() { Skip(!state); }
    void Animate(bool newState);
    void AnimatedToggle() { Animate(!state); }
    /// Ends a move at once, in the pose that it was moving to.
    void Finish();

private:
    void _Reset() override;

    bool _TurnTo(bool newState);
    Clip& _Hold();
    float _Target() const;

    RoutineHandle _coroutine;
};

} // namespace Kestrelworks::Orvane::Animators
