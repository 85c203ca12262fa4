#pragma once

#include "engine/scene/component.h"
#include "orvane/namespaces.h"

namespace Kestrelworks::Orvane::Misc {

/// At each press of the space key, saves the screen in the persistent-data folder: "0_1080_1920.png", and so on.
class ScreenshotController final : public Component {
    void OnUpdate() override;

    int _index = 0;
};

} // namespace Kestrelworks::Orvane::Misc
