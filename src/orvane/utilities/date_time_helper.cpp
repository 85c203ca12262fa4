/*
 * Reads the current device's clock and offers it as it is or corrected by Delta, as milliseconds
 * or as a UTC date.
 */
#include "orvane/utilities/date_time_helper.h"

#include "engine/scene/scene.h"
#include "orvane/utilities/converter.h"

namespace Kestrelworks::Orvane::Utilities::DateTimeHelper {

SceneStatic<double> Delta;
SceneStatic<double> ConstantDelta;
SceneStatic<bool> UseActivityDifferential;

QDateTime UtcNow() {
    return Converter::MillisToDateTime(MillisSinceEpoch());
}

double MillisSinceEpoch() {
    // With Delta at 5000, the result is 5 s behind the device's clock.
    return UneditedMillisSinceEpoch() - Delta;
}

QDateTime UneditedUtcNow() {
    return Converter::MillisToDateTime(UneditedMillisSinceEpoch());
}

double UneditedMillisSinceEpoch() {
    return CurrentDevice().clock.epochMillis();
}

} // namespace Kestrelworks::Orvane::Utilities::DateTimeHelper
