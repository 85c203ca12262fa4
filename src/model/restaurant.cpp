/*
 * Works out whether a restaurant is open, its order limits and reward step, its search words, and
 * how its menu is loaded and dropped. Opening hours go from text to seconds through `SecondOfDay`
 * and `WindowOf`, and `isOpen_Real` weighs today's window against last night's. `Fill` and `Clear`
 * share `_TakeMenu`, so both touch the same menu fields.
 */
#include "model/restaurant.h"

#include "model/codes.h"
#include "model/text.h"
#include "model/user.h"
#include "orvane/utilities/converter.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

constexpr int DaysAWeek = 7;
constexpr int SecondsADay = 24 * 60 * 60;

/// One day's opening hours, in seconds from that day's midnight.
struct Window {
    int opens;
    int closes;

    bool passesMidnight() const { return closes < opens; }
    // Both ends are excluded. From 18:00 to 02:00 the close becomes 7,200 + 86,400 = 93,600, so
    // 23:00, at 82,800, is inside.
    bool Holds(int second) const { return opens < second && second < closes + (passesMidnight() ? SecondsADay : 0); }
};

// The whole text must match: "9:05" gives 32,700, while "24:00" or trailing characters give
// nothing.
std::optional<int> SecondOfDay(const QString& text) {
    static const QRegularExpression Pattern(R"(\A([01]?[0-9]|2[0-3]):([0-5][0-9])\z)");
    const QRegularExpressionMatch time = Pattern.match(text);
    if (!time.hasMatch())
        return std::nullopt;
    return (time.captured(1).toInt() * 60 + time.captured(2).toInt()) * 60;
}

std::optional<Window> WindowOf(const Restaurant& restaurant, int weekday) {
    // `value` returns an empty string for a weekday beyond the list, so short lists read as
    // malformed hours.
    const auto opens = SecondOfDay(restaurant.opensAt.value(weekday));
    const auto closes = SecondOfDay(restaurant.closesAt.value(weekday));
    if (!opens || !closes)
        return std::nullopt;
    return Window{*opens, *closes};
}

float RoundUpToFive(float lira) {
    return std::ceil(lira / 5) * 5;
}

} // namespace

bool Restaurant::isOpen_Real(double now) const {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(now));
    // Qt numbers the days from 1 for Monday; the lists start at 0.
    const int weekday = local.date().dayOfWeek() - Qt::Monday;
    const auto today = WindowOf(*this, weekday);
    // Today's flag decides even while last night's window is still running.
    if (!isOpen || !onOffDays.value(weekday) || !today)
        return false;

    const int second = local.time().msecsSinceStartOfDay() / 1000;
    // Adding a week before the modulo keeps the index from going negative: Monday gives (0 + 7 -
    // 1) % 7 = 6, Sunday.
    const auto yesterday = WindowOf(*this, (weekday + DaysAWeek - 1) % DaysAWeek);
    if (second < today->opens && yesterday && yesterday->passesMidnight())
        return yesterday->Holds(second + SecondsADay);
    return today->Holds(second);
}

bool Restaurant::isInConsideration(double now, const User& user) const {
    return isActive && permission && isOpen_Real(now) && !user.blocked.contains(code);
}

int Restaurant::reward(const User& user) const {
    // The list is kept in a local because `stars` points into it.
    const QList<Rewards> rewards = user.rewards();
    const Rewards* stars = FindByCode(rewards, code);
    return stars ? stars->count : 0;
}

float Restaurant::minimumOrder() const {
    // An average of 83 gives 41.5, rounded up to 45.
    return RoundUpToFive(averageOrder * 0.5F);
}

float Restaurant::maximumOrder() const {
    return RoundUpToFive(averageOrder * 10);
}

float Restaurant::rewardCoefficient_Real() const {
    return usesReward ? rewardCoefficient : maximumOrder() * 2;
}

engine::Color Restaurant::color_Adjusted() const {
    return Kestrelworks::Orvane::Converter::HexToColor(color);
}

engine::Color Restaurant::color_Full() const {
    return color_Adjusted().WithAlpha(1);
}

void Restaurant::BuildSearch() {
    // Assigning here, rather than appending, lets a repeated call start afresh.
    search = FormatSearch(name).split(' ');
    for (const QString& tag : std::as_const(tags))
        search += FormatSearch(tag).split(' ');
}

// Fields not listed here or in `_TakeMenu`, such as the name, scores and `isBusy`, keep their
// values.
void Restaurant::Fill(const Restaurant& restaurant) {
    landline = restaurant.landline;
    opensAt = restaurant.opensAt;
    closesAt = restaurant.closesAt;
    onOffDays = restaurant.onOffDays;
    isOpen = restaurant.isOpen;
    isActive = restaurant.isActive;
    permission = restaurant.permission;
    _TakeMenu(restaurant);
}

void Restaurant::Clear() {
    // A default restaurant has empty lists and an average of 0, so both order limits become 0
    // until the next `Fill`.
    _TakeMenu({});
}

// A new menu field must be copied here, or `Fill` will not load it and `Clear` will leave it
// behind.
void Restaurant::_TakeMenu(const Restaurant& restaurant) {
    averageOrder = restaurant.averageOrder;
    usesReward = restaurant.usesReward;
    rewardCoefficient = restaurant.rewardCoefficient;
    rewardPayment = restaurant.rewardPayment;
    noMenuGap = restaurant.noMenuGap;
    menuItems = restaurant.menuItems;
    foods = restaurant.foods;
    ingredients = restaurant.ingredients;
    combos = restaurant.combos;
    customGroups = restaurant.customGroups;
}
