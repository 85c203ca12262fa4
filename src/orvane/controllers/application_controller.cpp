/*
 * Copies the logger settings of this component into the switches that the logger reads, at each
 * reset.
 */
#include "orvane/controllers/application_controller.h"

#include "orvane/constants.h"

namespace Kestrelworks::Orvane::Controllers {

void ApplicationController::_Reset() {
    // This comes before the switches are applied, because `apply` reads `isDebug` to choose
    // between the component's value and the quiet one.
    if (useRecommendedSettings)
        isDebug = false;

    // Outside debugging the component's own field is overwritten too, so the earlier choice is
    // lost and the field shows what is in force.
    const auto apply = [this](bool& own, SceneStatic<bool>& inForce, bool quiet) {
        if (!isDebug)
            own = quiet;
        inForce = own;
    };
    apply(disableLogger, Constants::DisableLogger, true);
    apply(excludeAllFromLogger, Constants::ExcludeAllFromLogger, true);
    apply(logSetups, Constants::LogSetups, false);
    apply(logUnsets, Constants::LogUnsets, false);
    apply(logOptimisations, Constants::LogOptimisations, false);
    apply(logPrimaryInfos, Constants::LogPrimaryInfos, false);
    apply(logSecondaryInfos, Constants::LogSecondaryInfos, false);
    apply(logSuccesses, Constants::LogSuccesses, false);
    apply(logErrors, Constants::LogErrors, false);
    apply(logIsNullAndIsReadyErrors, Constants::LogIsNullAndIsReadyErrors, false);
    apply(logWarnings, Constants::LogWarnings, false);
    apply(useLogFile, Constants::UseLogFile, false);
}

} // namespace Kestrelworks::Orvane::Controllers
