/*
 * Checks opening hours against a shared table of moments, then against a restaurant whose hours
 * are damaged in one place at a time, which must read as closed.
 */
#include "local_backend/hours.h"
#include "support/opening_hours.h"

#include <gtest/gtest.h>

namespace {

using codec::Json;
using namespace opening_hours;

Json WithHours() {
    const Week week = Usual();
    return {{"opensAt", week.opensAt}, {"closesAt", week.closesAt}, {"onOffDays", week.onOffDays}};
}

TEST(Hours, AreReadAsTheAppReadsThem) {
    for (const auto& [weekday, time, isOpen] : Moments)
        EXPECT_EQ(local_backend::IsOpenAt(WithHours(), At(weekday, time)), isOpen) << weekday << ' ' << time;

    Json restaurant = WithHours();
    // At half past one on Saturday a night that began on Friday may still be going on; switching
    // Saturday off is enough to close it.
    restaurant["onOffDays"][Saturday] = false;
    EXPECT_FALSE(local_backend::IsOpenAt(restaurant, At(Saturday, "01:30:00"))) << "the calendar day decides";
    restaurant["isOpen"] = false;
    EXPECT_FALSE(local_backend::IsOpenAt(restaurant, At(1, "12:00:00")));
}

TEST(Hours, AreClosedWhenMalformedOrMissing) {
    Json unreadable = Json::array({22, nullptr});
    for (const QString& time : Unreadable)
        unreadable.push_back(time);
    for (const Json& closesAt : unreadable) {
        Json restaurant = WithHours();
        // Fills all seven days, so the bad time is met whichever entry the weekday picks.
        restaurant["closesAt"] = std::vector<Json>(7, closesAt);
        EXPECT_FALSE(local_backend::IsOpenAt(restaurant, At(1, "12:00:00"))) << closesAt;
    }
    for (const char* list : {"opensAt", "closesAt", "onOffDays"}) {
        Json restaurant = WithHours();
        // A list with one entry in place of a whole week must read as closed and not be read past
        // its end.
        restaurant[list] = Json::array({"09:00"});
        EXPECT_FALSE(local_backend::IsOpenAt(restaurant, At(1, "12:00:00"))) << list;
    }
}

} // namespace
