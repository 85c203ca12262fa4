#pragma once

#include "orvane/controllers/scene_controller.h"

namespace Kestrelworks::Orvane::Optimisers {

/// Gives unused memory back at intervals, once the root view is built.
class MemoryOptimiser final : public Singleton<MemoryOptimiser, SceneController> {
public:
    bool useUnload = true;
    float unloadDuration = 30;
    bool useCollection = true;
    /// The heap's share of the system's memory, in per cent, above which the timed check collects.
    float collectionSize = 30;
    float collectionDuration = 300;

    /// Lets go of the loaded assets that nothing refers to.
    static void OptimiseUnload();
    /// Returns the heap's free pages to the system.
    static void OptimiseCollection();
    static void Optimise(bool useUnload, bool useCollection);

private:
    void _Reset() override;
    void OnUpdate() override;

    double _unloadTime = 0;
    double _collectionTime = 0;
};

} // namespace Kestrelworks::Orvane::Optimisers
