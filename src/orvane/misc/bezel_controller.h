#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "orvane/namespaces.h"

namespace Kestrelworks::Orvane::Misc {

/// Acts once, at its start: sets the canvas's reference resolution, activates its first child on an upright screen
/// and its second on a wide one, and has its own object destroyed.
class BezelController final : public Component {
public:
    Vector2 referenceResolution{1920, 1080};

private:
    void OnStart() override;
};

} // namespace Kestrelworks::Orvane::Misc
