/*
 * Sends one sprite after another past in an endless loop, with a random pause of up to half a
 * second between rides.
 */
#include "screens/orders/speed_controller.h"

Routine SpeedController::_Ride() {
    using namespace RandomVariableGenerator;
    QList<Sprite> pool;
    while (true) {
        if (pool.isEmpty())
            pool = sprites;
        SceneObject& courier = object().child(0);
        // Taking the sprite out keeps it from returning before the pool is refilled.
        courier.Get<Image>()->sprite = pool.takeAt(GetInt(0, int(pool.size()), false));
        co_await Seconds(AnimationHelper::Play(*courier.Get<Animation>(), Clip, GetFloat(1, 2, true)));
        co_await Seconds(GetFloat(0, 0.5f, true));
    }
}
