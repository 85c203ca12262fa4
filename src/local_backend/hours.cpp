#include "local_backend/hours.h"

#include "local_backend/context.h"

#include <QDateTime>
#include <QTime>

#include <optional>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;

constexpr int Days = 7;
constexpr int SecondsADay = 24 * 60 * 60;

/// The weekday's entry of one of the lists that begin on Monday.
const Json& OnDay(const Json& restaurant, const char* list, int weekday) {
    static const Json None;
    const Json& days = Member(restaurant, list);
    return days.is_array() && weekday < std::ssize(days) ? days[weekday] : None;
}

/// Seconds from midnight of an "HH:mm" text.
std::optional<int> SecondsOf(const Json& text) {
    const QTime time = QTime::fromString(codec::FromJson<QString>(text).value_or(""), "H:mm");
    return time.isValid() ? std::optional(time.msecsSinceStartOfDay() / 1000) : std::nullopt;
}

/// From its opening to its closing, both strictly, in seconds from that day's midnight.
struct Hours {
    int from;
    int to;

    bool Contain(int second) const { return from < second && second < to; }
};

/// A day whose closing is before its opening closes the next day.
std::optional<Hours> HoursOf(const Json& restaurant, int weekday) {
    const auto opens = SecondsOf(OnDay(restaurant, "opensAt", weekday));
    const auto closes = SecondsOf(OnDay(restaurant, "closesAt", weekday));
    if (!opens || !closes)
        return std::nullopt;
    return Hours{*opens, *closes < *opens ? *closes + SecondsADay : *closes};
}

} // namespace

bool IsOpenAt(const Json& restaurant, double now) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(now));
    const int today = local.date().dayOfWeek() - 1;
    const auto hours = HoursOf(restaurant, today);
    if (!MemberOr(restaurant, "isOpen", true) || OnDay(restaurant, "onOffDays", today) != true || !hours)
        return false;

    const int second = local.time().msecsSinceStartOfDay() / 1000;
    // Today's own flag rules even the hours that last night's opening runs into.
    const auto lastNight = HoursOf(restaurant, (today + Days - 1) % Days);
    if (second < hours->from && lastNight && lastNight->to > SecondsADay)
        return lastNight->Contain(second + SecondsADay);
    return hours->Contain(second);
}

} // namespace local_backend
