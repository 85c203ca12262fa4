/*
 * Builds the child object that holds the services, fills in their texts, colours and language, and
 * hands them to a watchdog. Adding a service does not yet make it usable: MemoryOptimiser, for
 * one, waits until SceneController is ready.
 */
#include "orvane/services.h"

#include "engine/scene/scene.h"
#include "orvane/optimisers/memory_optimiser.h"
#include "orvane/orvane_watchdog.h"

namespace Kestrelworks::Orvane {

SceneObject& AddServices(SceneObject& parent, std::vector<AppColor> colors) {
    return parent.AddChild("Services", [&](SceneObject& services) {
        services.Add<ApplicationController>();
        services.Add<IOController>();
        services.Add<AppStrings>().textAsset = Scene::Current().resources.LoadText("strings");
        services.Add<AppColors>().appColors = std::move(colors);
        services.Add<InteractibilityController>();
        services.Add<FramerateOptimiser>();
        services.Add<MainController>().defaultLanguage = Language::EN; // the first text of each entry
        services.Add<SceneController>();
        services.Add<MemoryOptimiser>();
        // Comes last, since the search can find only services that are already on the object.
        services.Add<OrvaneWatchdog>().watchables = services.GetAllInChildren<OrvaneBase>(true);
    });
}

} // namespace Kestrelworks::Orvane
