#include "orvane/animators/constant_animator.h"

#include "engine/scene/scene_object.h"
#include "orvane/constants.h"
#include "orvane/controllers/main_controller.h"
#include "orvane/utilities/animation_helper.h"

namespace Kestrelworks::Orvane::Animators {

Repeater::Repeater() : Dependent(&MainController::IsReady) {}

void Repeater::_Reset() {
    _coroutine.Stop();
    _coroutine = StartRoutine(_Animate());
}

Routine Repeater::_Animate() {
    if (delay != 0)
        co_await Seconds(delay);
    while (true) {
        co_await _Step();
        if (wait != 0)
            co_await Seconds(wait);
    }
}

Wait ConstantAnimator::_Step() {
    return Seconds(AnimationHelper::Play(*object().Get<Animation>(), animationName, speed));
}

Wait ConstantRotater::_Step() {
    rect().rotation = (rect().rotation() * QQuaternion::fromAxisAndAngle(vector3, speed)).normalized();
    return Constants::WaitForEndOfFrame;
}

} // namespace Kestrelworks::Orvane::Animators
