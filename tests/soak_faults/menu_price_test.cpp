/*
 * Checks the menu's price, star, order-bound and opening-hour rules against one restaurant kept as
 * JSON, with prices in lira where the results are in kurus. Line builds basket lines for the price
 * table, and the other two tests put single questions to the same restaurant. Each expected number
 * hangs on the shared Restaurant, so a change to a price, flag or hour there can move results in
 * several tests.
 */
#include "soak/menu_price.h"

#include <QDateTime>
#include <gmock/gmock.h>

using codec::Json;
using soak::Kurus;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// One food with every kind of option, open from 22:00 to 02:00.
const Json Restaurant = Json::parse(R"({
  "averageOrder": 83, "usesReward": true, "rewardCoefficient": 50, "rewardPayment": 2.9,
  "isOpen": true, "isActive": true, "permission": true,
  "opensAt": ["22:00", "22:00", "22:00", "22:00", "22:00", "22:00", "22:00"],
  "closesAt": ["02:00", "02:00", "02:00", "02:00", "02:00", "02:00", "02:00"],
  "onOffDays": [true, true, false, true, true, true, true],
  "foods": [{ "code": "f", "price": 10.1, "includedIngredientCodes": ["i", "fixed"], "extraIngredientCodes": ["x"],
              "comboCodes": ["c"], "customGroupCodes": ["one", "forced", "any"] },
            { "code": "off", "price": 5, "isActive": false }],
  "ingredients": [{ "code": "i", "price": 0, "isRemovable": true }, { "code": "fixed", "isRemovable": false },
                  { "code": "x", "price": 0.2 }],
  "combos": [{ "code": "c", "price": 0.7 }],
  "customGroups": [
    { "code": "one", "type": 1, "elements": [{ "code": "a", "price": 1 }, { "code": "b", "price": 2 }] },
    { "code": "forced", "type": 1, "isForced": true, "elements": [{ "code": "p" }, { "code": "q" }] },
    { "code": "any", "type": 0, "elements": [{ "code": "m", "price": 0.1 }, { "code": "n", "price": 0.2 }] }]
})");

// Each custom is written as element%group, so "a%one" gives primaryCode a and secondaryCode one. A
// list left empty adds no key to the line at all, and a missing combo is stored as null.
Json Line(const char* food, const QStringList& customs, const QStringList& added = {}, const QStringList& removed = {},
          const char* combo = nullptr) {
    Json line = {{"food", {{"code", food}}}, {"combo", combo ? Json{{"code", combo}} : Json()}};
    for (const QString& code : added)
        line["addedIngredients"].push_back({{"code", code}});
    for (const QString& code : removed)
        line["removedIngredients"].push_back({{"code", code}});
    for (const QString& custom : customs)
        line["customs"].push_back(
            {{"primaryCode", custom.section('%', 0, 0)}, {"secondaryCode", custom.section('%', 1)}});
    return line;
}

TEST(MenuPrice, PricesInKurusAndFindsWhatTheMenuDoesNotOffer) {
    struct Case {
        Json line;
        Kurus price;
        const char* fault; ///< empty for none
        bool isFull = false;
    };
    // The second case takes everything at once: 1010 for the food, 100 for a, 10 and 20 for m and
    // n, 20 for x and 70 for the combo make 1230. A faulty line still has a price: m taken twice
    // counts twice, 1010 + 10 + 10 = 1030, yet does not make the group full, while the unknown z
    // adds nothing.
    const Case cases[] = {
        {Line("f", {"p%forced"}), 1010, ""},
        {Line("f", {"a%one", "p%forced", "m%any", "n%any"}, {"x"}, {"i"}, "c"), 1230, "", true},
        {Line("f", {}), 1010, "0 choices of forced"},
        {Line("f", {"a%one", "b%one", "p%forced"}), 1310, "2 choices of one"},
        {Line("f", {"p%forced", "m%any", "m%any"}), 1030, "a choice of any twice"},
        {Line("f", {"p%forced"}, {"x", "x"}), 1050, "an extra twice"},
        {Line("f", {"p%forced"}, {}, {"fixed"}), 1010, "fixed taken out"},
        {Line("f", {"p%forced", "z%any"}), 1010, "a choice of any that is not offered"},
        {Line("off", {}), 0, "is not on the menu"},
    };
    for (const Case& test : cases) {
        const soak::MenuPrice priced = soak::PriceByMenu(Restaurant, Json::array({test.line}));
        SCOPED_TRACE(test.line.dump());
        EXPECT_EQ(priced.price, test.price);
        EXPECT_EQ(priced.hasFullGroups, test.isFull);
        if (*test.fault)
            EXPECT_THAT(priced.faults.join('\n').toStdString(), HasSubstr(test.fault));
        else
            EXPECT_THAT(priced.faults, IsEmpty());
    }
}

TEST(MenuPrice, GivesStarsAndBoundsToTheKurus) {
    // The results fit two stars for each full 50 lira: 149.99 holds two steps and gives 4, 150.00
    // holds three and gives 6. Multiplying by 2.9 before rounding down would give 5 and 8 instead.
    EXPECT_EQ(soak::StarsEarned(Restaurant, 14'999), 4);
    EXPECT_EQ(soak::StarsEarned(Restaurant, 15'000), 6);
    EXPECT_EQ(soak::LeastOrder(Restaurant), 4'500);
    EXPECT_EQ(soak::MostOrder(Restaurant), 83'000);
}

TEST(MenuPrice, KeepsTheHoursOverMidnightByTodaysFlag) {
    // 30 December 2026 is a Wednesday, the day that is off.
    const auto at = [](int day, int hour, int minute) {
        return double(QDateTime(QDate(2026, 12, day), QTime(hour, minute)).toMSecsSinceEpoch());
    };
    // The flag of the calendar day decides, even after midnight. So 01:00 on the 30th is closed
    // though Tuesday's evening was open, and 01:00 on the 31st is open though Wednesday's evening
    // was not. The closing minute itself, 02:00, counts as closed.
    EXPECT_TRUE(soak::IsOpenAt(Restaurant, at(29, 23, 0)));
    EXPECT_TRUE(soak::IsOpenAt(Restaurant, at(29, 1, 59)));
    EXPECT_FALSE(soak::IsOpenAt(Restaurant, at(29, 2, 0)));
    EXPECT_FALSE(soak::IsOpenAt(Restaurant, at(29, 21, 59)));
    EXPECT_FALSE(soak::IsOpenAt(Restaurant, at(30, 1, 0)));
    EXPECT_FALSE(soak::IsOpenAt(Restaurant, at(30, 23, 0)));
    EXPECT_TRUE(soak::IsOpenAt(Restaurant, at(31, 1, 0)));
}

} // namespace
