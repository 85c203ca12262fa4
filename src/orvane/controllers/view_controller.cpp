/*
 * Runs the base's set-up, then `Create`, and only after both allows optimising through
 * `CanOptimise`.
 */
#include "orvane/controllers/view_controller.h"

namespace Kestrelworks::Orvane::Controllers {

Routine ViewController::Create() {
    co_return;
}

Routine ViewController::_Setup() {
    co_await Singleton::_Setup();
    co_await Create();
    SceneController::CanOptimise = true;
}

} // namespace Kestrelworks::Orvane::Controllers
