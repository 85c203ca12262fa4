#pragma once

#include "engine/scene/scene_static.h"
#include "orvane/namespaces.h"

#include <QDateTime>

namespace Kestrelworks::Orvane::Utilities::DateTimeHelper {

inline const QDateTime Epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

/// Milliseconds by which the device's clock is taken to be ahead.
extern SceneStatic<double> Delta;
// Settings for an app that works out `Delta`; the framework does not read them.
extern SceneStatic<double> ConstantDelta;
extern SceneStatic<bool> UseActivityDifferential;

// The clock of the current scene's device, less `Delta`.
QDateTime UtcNow();
double MillisSinceEpoch();

// The same clock as it is.
QDateTime UneditedUtcNow();
double UneditedMillisSinceEpoch();

} // namespace Kestrelworks::Orvane::Utilities::DateTimeHelper
