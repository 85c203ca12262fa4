/*
 * Converts the device's top inset to canvas units and shifts objects down by it.
 */
#include "widgets/safe_area_controller.h"

#include "widgets/view_helpers.h"

float SafeArea() {
    const platform::DeviceProfile& profile = CurrentDevice().profile;
    if (profile.topInset == 0)
        return 0;
    // With a canvas 2000 high, an inset of 5% gives 25 - 100 = -75.
    return SafeAreaSlack - CanvasSize().y * float(profile.topInset) / float(profile.screen.height());
}

void SafeAreaController::OnStart() {
    if (useOffsetMax)
        rect().SetOffsets(rect().offsetMin(), {rect().offsetMax().x, SafeArea() - SafeAreaSlack});
    else
        rect().anchoredPosition = rect().anchoredPosition() + Vector2{0, SafeArea()};
    Destroy();
}
