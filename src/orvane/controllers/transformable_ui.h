#pragma once

#include "engine/scene/scene_object.h"
#include "orvane/namespaces.h"

namespace Kestrelworks::Orvane::Controllers {

/// The template of the layout tool's panel: a card at the foot of the screen.
void TransformableUI(SceneObject& root);

} // namespace Kestrelworks::Orvane::Controllers
