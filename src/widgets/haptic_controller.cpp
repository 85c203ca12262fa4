/*
 * Drops a call that comes too soon, without making the wait longer.
 */
#include "widgets/haptic_controller.h"

void HapticController::Run() {
    constexpr double shortestGap = 0.1;
    if (const double now = Scene::Current().time(); Instance && now - Instance->_timer > shortestGap)
        Instance->_timer = now;
}
