#pragma once

#include "codec/json.h"

#include <QString>

#include <optional>

namespace codec {

/// RFC 3339, in UTC, of a time in milliseconds since 1970.
QString TimestampText(double millis);

/// A timestamp in a plain document: an object of one entry, under a name that no document may use.
Json Timestamp(double millis);

/// Milliseconds since 1970; none when `plain` is no timestamp.
std::optional<double> TimestampMillis(const Json& plain);

} // namespace codec
