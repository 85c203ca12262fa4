#pragma once

#include "orvane/dependent.h"

#include <QString>
#include <QVector3D>

namespace Kestrelworks::Orvane::Animators {

/// Repeats a step for as long as it is enabled. Every enable, and `Reset`, starts again from the delay.
class Repeater : public Dependent {
public:
    float speed = 1;
    float delay = 0; ///< seconds before the first step
    float wait = 0;  ///< seconds between steps

protected:
    Repeater();

    /// Returns how long the step takes.
    virtual Wait _Step() = 0;

private:
    void _Reset() override;
    Routine _Animate();

    RoutineHandle _coroutine;
};

/// Plays a clip of its object's `Animation` again and again.
class ConstantAnimator final : public Repeater {
public:
    QString animationName;

private:
    Wait _Step() override;
};

/// Turns its object by `speed` degrees every frame, however long the frame takes.
class ConstantRotater final : public Repeater {
public:
    /// The axis, in the object's own space.
    QVector3D vector3{0, 0, 1};

private:
    Wait _Step() override;
};

} // namespace Kestrelworks::Orvane::Animators
