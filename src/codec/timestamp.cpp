/*
 * Converts between milliseconds, their RFC 3339 text and the one-entry object that marks a
 * timestamp in plain JSON.
 */
#include "codec/timestamp.h"

#include <QDateTime>

#include <cmath>

namespace codec {

namespace {

constexpr const char* TimestampKey = "__timestamp__";

} // namespace

QString TimestampText(double millis) {
    return QDateTime::fromMSecsSinceEpoch(qint64(millis), Qt::UTC).toString(Qt::ISODateWithMs);
}

Json Timestamp(double millis) {
    return {{TimestampKey, millis}};
}

std::optional<double> TimestampMillis(const Json& plain) {
    constexpr double year10000 = 253'402'300'800'000;
    const auto millis = plain.find(TimestampKey);
    // A value that is no object finds no key. The comparison is negated as a whole so that NaN,
    // which is less than nothing, is refused too.
    if (plain.size() != 1 || millis == plain.end() || !millis->is_number() ||
        !(std::abs(millis->get<double>()) < year10000))
        return std::nullopt;
    return millis->get<double>();
}

} // namespace codec
