#pragma once

#include "cloud/client.h"
#include "engine/scene/scene_object.h"

#include <functional>

/// Fills `object` with the whole app, which then starts by itself. `client` outlives the scene. `backendFault` names,
/// in the user's words, what keeps the backend from answering, if anything; `folderFault` what keeps the app from
/// keeping its own files, which holds it on the splash; `unstoredFault` why the backend could not keep a change.
void BuildMainScene(engine::SceneObject& object, cloud::Client& client, std::function<QString()> backendFault = {},
                    std::function<QString()> folderFault = {}, std::function<QString()> unstoredFault = {});
