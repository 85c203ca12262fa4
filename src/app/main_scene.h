#pragma once

#include "cloud/client.h"
#include "engine/scene/scene_object.h"

/// Fills `object` with the whole app, which then starts by itself. `client` outlives the scene.
void BuildMainScene(engine::SceneObject& object, cloud::Client& client);
