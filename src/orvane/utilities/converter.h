#pragma once

#include "engine/scene/color.h"
#include "orvane/namespaces.h"

#include <QDateTime>
#include <QString>

namespace Kestrelworks::Orvane::Utilities::Converter {

/// Reads RRGGBB or RRGGBBAA, with or without "#" or "0x". A text that is no colour gives opaque black.
Color HexToColor(QString hex);
/// "#RRGGBBAA".
QString ColorToHex(Color color);

/// In UTC, from milliseconds since 1970.
QDateTime MillisToDateTime(double millis);
double DateTimeToMillis(const QDateTime& dateTime);

/// "mm:ss", or "hh:mm:ss" from an hour on. With `includeRemaining`, the milliseconds follow directly.
QString MillisToHumanReadable(double millis, bool includeRemaining);

} // namespace Kestrelworks::Orvane::Utilities::Converter
