/*
 * Covers when a restaurant is open, whether it is offered to a user, which order limits it sets
 * and how a list of restaurants is ranked. Opening hours are given per weekday and read at a
 * moment made by At from a weekday and a time. The ranking tests sort lists in place and compare
 * the resulting codes, since the order among equals matters as much as the keys.
 */
#include "model/codes.h"
#include "model/ranking.h"
#include "model/restaurant.h"
#include "model/user.h"
#include "support/opening_hours.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace opening_hours;

// Sets nothing but the code and the hours, so the flags tested further down start from their
// defaults.
Restaurant WithHours() {
    const Week week = Usual();
    return {.code = "R", .opensAt = week.opensAt, .closesAt = week.closesAt, .onOffDays = week.onOffDays};
}

TEST(OpeningHours, ExcludeBothEndsAndRunPastMidnight) {
    for (const auto& [weekday, time, isOpen] : Moments)
        EXPECT_EQ(WithHours().isOpen_Real(At(weekday, time)), isOpen) << weekday << ' ' << time;
}

TEST(OpeningHours, TheCalendarDayDecidesAboutLastNightsWindow) {
    // Half past one on Saturday morning lies in the window that began on Friday. A Friday off
    // leaves it open, whereas a Saturday off closes it.
    for (const int dayOff : {Friday, Saturday}) {
        Restaurant restaurant = WithHours();
        restaurant.onOffDays[dayOff] = false;
        EXPECT_EQ(restaurant.isOpen_Real(At(Saturday, "01:30:00")), dayOff == Friday);
    }
}

TEST(OpeningHours, AreClosedWhenMalformedOrEmpty) {
    for (const QString& closesAt : Unreadable) {
        Restaurant restaurant = WithHours();
        // Only the closing times are spoilt; the opening times stay readable, and that is not
        // enough to be open.
        restaurant.closesAt.fill(closesAt);
        EXPECT_FALSE(restaurant.isOpen_Real(At(1, "12:00:00"))) << closesAt.toStdString();
    }
    EXPECT_FALSE(Restaurant().isOpen_Real(At(1, "12:00:00")));
}

TEST(Restaurant, IsOutOfConsiderationWhenSwitchedOffOrBlocking) {
    const double noon = At(1, "12:00:00");
    EXPECT_TRUE(WithHours().isInConsideration(noon, {}));
    EXPECT_FALSE(WithHours().isInConsideration(noon, {.blocked = {"R"}}));
    // Each flag is switched off alone at a time within the hours, so any one of them suffices.
    for (const auto flag : {&Restaurant::isOpen, &Restaurant::isActive, &Restaurant::permission}) {
        Restaurant restaurant = WithHours();
        restaurant.*flag = false;
        EXPECT_FALSE(restaurant.isInConsideration(noon, {}));
    }
}

TEST(Restaurant, RoundsItsLimitsUpToFiveLira) {
    const Restaurant restaurant{.averageOrder = 83};
    // 45 fits half the average, 41.5, taken up to the next five. The other two, ten and twenty
    // times 83, are multiples of five already and stay as they are.
    EXPECT_EQ(restaurant.minimumOrder(), 45);
    EXPECT_EQ(restaurant.maximumOrder(), 830);
    EXPECT_EQ(restaurant.rewardCoefficient_Real(), 1660);
}

TEST(Ranking, PutsTheInviterFirstThenInfiniteKeysAndUndefinedOnesLast) {
    // The key divides what was spent by the clients: 90/2 gives 45, 1/0 infinity and 0/0 NaN. NaN
    // compares false with everything, so it needs a place of its own for the sort to have a
    // consistent order.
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
    // Every step ranks the list left by the one before, so the steps cannot be swapped. From
    // "iodpt", taste moves t to the front and gives "tiodp"; the unknown tag leaves "dptio"
    // untouched.
    const std::pair<QString, const char*> steps[] = {{RewardsSpentTag, "iodpt"}, {TasteScoreTag, "tiodp"},
                                                     {PortionScoreTag, "ptiod"}, {DateTimeTag, "dptio"},
                                                     {"Başka", "dptio"},         {OriginTag, "odpti"}};
    for (const auto& [tag, order] : steps) {
        RankByTag(restaurants, tag, {});
        EXPECT_EQ(CodesOf(restaurants).join(""), order);
    }
}

} // namespace
