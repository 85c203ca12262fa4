#include "model/codes.h"
#include "model/ranking.h"
#include "model/restaurant.h"
#include "model/user.h"
#include "support/printers.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

constexpr int Friday = 4;
constexpr int Saturday = 5;
constexpr int Sunday = 6;

/// A local time in the week of Monday 8 June 2026.
double At(int weekday, const char* time) {
    return static_cast<double>(QDateTime(QDate(2026, 6, 8 + weekday), QTime::fromString(time)).toMSecsSinceEpoch());
}

/// From 09:00 to 22:00, but on Fridays and Sundays from 18:00 to 02:00.
Restaurant WithHours() {
    Restaurant restaurant{.code = "R",
                          .opensAt = QStringList(7, "09:00"),
                          .closesAt = QStringList(7, "22:00"),
                          .onOffDays = QList<bool>(7, true)};
    restaurant.opensAt[Friday] = restaurant.opensAt[Sunday] = "18:00";
    restaurant.closesAt[Friday] = restaurant.closesAt[Sunday] = "02:00";
    return restaurant;
}

TEST(OpeningHours, ExcludeBothEndsAndRunPastMidnight) {
    const std::tuple<int, const char*, bool> cases[] = {
        {1, "09:00:00", false},        {1, "09:00:01", true},        {1, "21:59:59", true},
        {1, "22:00:00", false},        {Friday, "01:30:00", false},  {Friday, "23:59:59", true},
        {Saturday, "00:00:00", true},  {Saturday, "01:59:59", true}, {Saturday, "02:00:00", false},
        {Saturday, "08:00:00", false}, {Saturday, "12:00:00", true}, {0, "01:30:00", true}};
    for (const auto& [weekday, time, isOpen] : cases)
        EXPECT_EQ(WithHours().isOpen_Real(At(weekday, time)), isOpen) << weekday << ' ' << time;
}

TEST(OpeningHours, TheCalendarDayDecidesAboutLastNightsWindow) {
    for (const int dayOff : {Friday, Saturday}) {
        Restaurant restaurant = WithHours();
        restaurant.onOffDays[dayOff] = false;
        EXPECT_EQ(restaurant.isOpen_Real(At(Saturday, "01:30:00")), dayOff == Friday);
    }
}

TEST(OpeningHours, AreClosedWhenMalformedOrEmpty) {
    for (const char* closesAt : {"09:00", "", "2200", "25:00", "22:60", "ten"}) {
        Restaurant restaurant = WithHours();
        restaurant.closesAt.fill(closesAt);
        EXPECT_FALSE(restaurant.isOpen_Real(At(1, "12:00:00"))) << closesAt;
    }
    EXPECT_FALSE(Restaurant().isOpen_Real(At(1, "12:00:00")));
}

TEST(Restaurant, IsOutOfConsiderationWhenSwitchedOffOrBlocking) {
    const double noon = At(1, "12:00:00");
    EXPECT_TRUE(WithHours().isInConsideration(noon, {}));
    EXPECT_FALSE(WithHours().isInConsideration(noon, {.blocked = {"R"}}));
    for (const auto flag : {&Restaurant::isOpen, &Restaurant::isActive, &Restaurant::permission}) {
        Restaurant restaurant = WithHours();
        restaurant.*flag = false;
        EXPECT_FALSE(restaurant.isInConsideration(noon, {}));
    }
}

TEST(Restaurant, RoundsItsLimitsUpToFiveLira) {
    const Restaurant restaurant{.averageOrder = 83};
    EXPECT_EQ(restaurant.minimumOrder(), 45);
    EXPECT_EQ(restaurant.maximumOrder(), 830);
    EXPECT_EQ(restaurant.rewardCoefficient_Real(), 1660);
}

TEST(Ranking, PutsTheInviterFirstThenInfiniteKeysAndUndefinedOnesLast) {
    const auto with = [](const char* code, int spent, int clients) {
        return Restaurant{.code = code, .rewardsSpent = spent, .clientCount = clients, .tasteScore = 4};
    };
    QList<Restaurant> restaurants = {with("undefined1", 0, 0), with("zero", 0, 5),     with("infinite1", 1, 0),
                                     with("inviter", 0, 0),    with("half", 1, 2),     with("undefined2", 0, 0),
                                     with("high", 90, 2),      with("infinite2", 9, 0)};
    RankByTag(restaurants, DefaultTag, "inviter");
    EXPECT_EQ(CodesOf(restaurants).join(' '), "inviter infinite1 infinite2 high half zero undefined1 undefined2");
}

TEST(Ranking, EachTagHasItsOwnKeyAndTiesKeepThePreviousRanking) {
    QList<Restaurant> restaurants = {{.code = "o", .origin = 1},
                                     {.code = "d", .dateTime = 1},
                                     {.code = "p", .portionScore = 1},
                                     {.code = "t", .tasteScore = 1},
                                     {.code = "i", .inviteeCount = 1}};
    const std::pair<QString, const char*> steps[] = {{RewardsSpentTag, "iodpt"}, {TasteScoreTag, "tiodp"},
                                                     {PortionScoreTag, "ptiod"}, {DateTimeTag, "dptio"},
                                                     {"Başka", "dptio"},         {OriginTag, "odpti"}};
    for (const auto& [tag, order] : steps) {
        RankByTag(restaurants, tag, {});
        EXPECT_EQ(CodesOf(restaurants).join(""), order);
    }
}

} // namespace
