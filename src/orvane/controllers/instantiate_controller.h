#pragma once

#include "orvane/controllers/scene_controller.h"

namespace Kestrelworks::Orvane::Controllers {

/// The base of every screen and row that is made from a template.
class InstantiateController : public Dependent {
public:
    InstantiateController() : Dependent(&SceneController::IsReady) {}

    /// Takes the data string. `Populate` calls it as soon as the object is built, before its start and its set-up.
    virtual void SetSelf(const QString& /*data*/) {}
};

} // namespace Kestrelworks::Orvane::Controllers
