#pragma once

#include "orvane/singleton.h"

namespace Kestrelworks::Orvane::Controllers {

/// The first service: the settings that the others read.
class ApplicationController final : public Singleton<ApplicationController, NoPredecessor> {
public:
    int targetFrameRate = 60;
    /// The optimisers take the platform's values, destroyed components release their pictures, and the logger is off.
    bool useRecommendedSettings = true;
    bool isDebug = false;

    // These count only while debugging. After the set-up they show the switches in force.
    bool disableLogger = false;
    bool excludeAllFromLogger = false;
    bool logSetups = true;
    bool logUnsets = true;
    bool logOptimisations = true;
    bool logPrimaryInfos = true;
    bool logSecondaryInfos = true;
    bool logSuccesses = true;
    bool logErrors = true;
    bool logIsNullAndIsReadyErrors = true;
    bool logWarnings = true;
    bool useLogFile = true;

private:
    void _Reset() override;
};

} // namespace Kestrelworks::Orvane::Controllers
