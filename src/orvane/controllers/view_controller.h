#pragma once

#include "orvane/optimisers/memory_optimiser.h"

namespace Kestrelworks::Orvane::Controllers {

/// The last service, and the base of the app's root view. It is ready when `Create` has ended.
class ViewController : public Singleton<ViewController, MemoryOptimiser> {
protected:
    /// Builds the interface, once every other service is ready.
    virtual Routine Create();

private:
    Routine _Setup() final;
};

} // namespace Kestrelworks::Orvane::Controllers
