#pragma once

#include "orvane/controllers/interactibility_controller.h"

namespace Kestrelworks::Orvane::Optimisers {

/// Lowers the frame rate while the user is idle.
class FramerateOptimiser final : public Singleton<FramerateOptimiser, InteractibilityController> {
public:
    bool use = true;
    /// Lowers it by painting only every 60th frame, and leaves the target rate alone.
    bool useNew = false;
    /// Shows the measured rate in a corner of the screen.
    bool displayFramerate = false;
    float lastInteractionDuration = 5;

    /// Only input restarts the idle clock: while the user stays idle, the next frame lowers the rate again.
    static void IncreaseFramerate();
    static void DecreaseFramerate();
    /// Switches to the other of the two rates.
    static void Optimise(bool use);

private:
    void _Reset() override;
    void OnUpdate() override;

    bool _IsLowered() const;
    void _ShowFramerate() const;

    float _deltaTime = 0; ///< smoothed
    double _lastInteractionTime = 0;
};

} // namespace Kestrelworks::Orvane::Optimisers
