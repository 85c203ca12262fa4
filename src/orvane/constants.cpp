/*
 * Defines the logger's switches with the values that hold until `ApplicationController` applies
 * its own: every category is on, and the logger is neither disabled nor set to exclude all.
 */
#include "orvane/constants.h"

namespace Kestrelworks::Orvane::Constants {

SceneStatic<bool> DisableLogger{false};
SceneStatic<bool> ExcludeAllFromLogger{false};
SceneStatic<bool> LogSetups{true};
SceneStatic<bool> LogUnsets{true};
SceneStatic<bool> LogOptimisations{true};
SceneStatic<bool> LogPrimaryInfos{true};
SceneStatic<bool> LogSecondaryInfos{true};
SceneStatic<bool> LogSuccesses{true};
SceneStatic<bool> LogErrors{true};
SceneStatic<bool> LogIsNullAndIsReadyErrors{true};
SceneStatic<bool> LogWarnings{true};
SceneStatic<bool> UseLogFile{true};

} // namespace Kestrelworks::Orvane::Constants
