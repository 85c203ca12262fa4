#pragma once

#include "engine/scene/scene_object.h"
#include "orvane/app_colors.h"

#include <vector>

namespace Kestrelworks::Orvane {

/// Adds a child that carries the nine services before the root view, and a watchdog over them. The texts are those of
/// the resource "strings". The services are ready after the next frame; until then their settings can be changed.
SceneObject& AddServices(SceneObject& parent, std::vector<AppColor> colors = {});

} // namespace Kestrelworks::Orvane
