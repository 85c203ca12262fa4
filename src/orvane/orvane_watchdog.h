#pragma once

#include "orvane/callbacks.h"
#include "orvane/orvane_base.h"

#include <vector>

namespace Kestrelworks::Orvane {

/// Names, on the screen, the component that a stalled start-up is waiting for. Removes itself when all are set up.
class OrvaneWatchdog final : public Component {
public:
    /// Raised each frame with the share of `watchables` that are set up.
    FloatCallback onOrvaneProgress;
    std::vector<Ref<OrvaneBase>> watchables;

private:
    void OnUpdate() override;
    void _ShowLabel(const Ref<OrvaneBase>& pending);

    Ref<OrvaneBase> _watchable;
    QString _label;
    float _waited = 0;
};

} // namespace Kestrelworks::Orvane
