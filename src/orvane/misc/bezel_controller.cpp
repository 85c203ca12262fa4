/*
 * Fits the display and its two children to the screen's shape; a square screen, such as 1000 by
 * 1000, leaves both children inactive.
 */
#include "orvane/misc/bezel_controller.h"

#include "engine/scene/scene.h"

namespace Kestrelworks::Orvane::Misc {

void BezelController::OnStart() {
    object().Destroy();

    Scene& scene = Scene::Current();
    scene.display.referenceResolution = referenceResolution;
    const QSize screen = scene.device.profile.screen;
    object().child(0).SetActive(screen.width() < screen.height());
    object().child(1).SetActive(screen.height() < screen.width());
}

} // namespace Kestrelworks::Orvane::Misc
