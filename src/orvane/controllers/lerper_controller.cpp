#include "orvane/controllers/lerper_controller.h"

#include "engine/scene/scene.h"
#include "orvane/constants.h"
#include "orvane/controllers/animation_curve_controller.h"
#include "orvane/controllers/interactibility_controller.h"
#include "orvane/input_lock.h"

#include <QQuaternion>
#include <QVector3D>

namespace Kestrelworks::Orvane::Controllers {

namespace {

constexpr float SameSquaredDistance = 1e-10f;
constexpr float SameRotationDot = 0.999999f;

bool IsSame(float a, float b) {
    return a == b;
}

bool IsSame(QQuaternion a, QQuaternion b) {
    return QQuaternion::dotProduct(a, b) > SameRotationDot;
}

bool IsSame(Color a, Color b) {
    const Color gap = a - b;
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < SameSquaredDistance;
}

template <class Vector>
bool IsSame(Vector a, Vector b) {
    return (a - b).lengthSquared() < SameSquaredDistance;
}

/// Unlike `Mix`, it follows a speed curve that sets off backwards.
template <class Value>
Value Between(Value from, Value to, float share) {
    return share >= 1 ? to : from + (to - from) * share;
}

QQuaternion Between(QQuaternion from, QQuaternion to, float share) {
    return QQuaternion::nlerp(from, to, share);
}

template <class Function, class... Arguments>
void CallIfGiven(const Function& function, const Arguments&... arguments) {
    if (function)
        function(arguments...);
}

} // namespace

LerperController::LerperController() : Dependent(&InteractibilityController::IsReady) {}

template <class Value>
Routine LerperController::_Run(Value from, Value to, OnProcess<Value> onProcess, Course course) {
    std::optional<InputLock> lock;
    if (course.locksInput)
        lock = InputLock();
    if (course.delay != 0)
        co_await Seconds(course.delay);
    CallIfGiven(course.onStart);

    std::optional<AnimationCurveController> stepper(std::move(course.speed));
    for (float elapsed = IsSame(from, to) ? course.timer : 0; elapsed <= course.timer;) {
        elapsed += Scene::Current().deltaTime();
        float share = 1;
        if (course.timer > 0)
            share = stepper ? stepper->Proceed(elapsed / course.timer) : elapsed / course.timer;
        CallIfGiven(onProcess, Between(from, to, share));
        co_await Constants::WaitForEndOfFrame;
    }

    CallIfGiven(onProcess, to);
    CallIfGiven(course.onComplete);
    CallIfGiven(course.onEnd);
}

template Routine LerperController::_Run(float, float, OnProcess<float>, Course);
template Routine LerperController::_Run(Vector2, Vector2, OnProcess<Vector2>, Course);
template Routine LerperController::_Run(QVector3D, QVector3D, OnProcess<QVector3D>, Course);
template Routine LerperController::_Run(QQuaternion, QQuaternion, OnProcess<QQuaternion>, Course);
template Routine LerperController::_Run(Color, Color, OnProcess<Color>, Course);

} // namespace Kestrelworks::Orvane::Controllers
