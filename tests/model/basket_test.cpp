/*
 * Follows a basket from its first item to the order made of it. Its items hold codes only, so
 * prices, stars and pruning are worked out against the restaurant passed in, while an order copies
 * names and prices out of that restaurant. Changes go through methods that also write the basket
 * to the settings, from which Stored reads it back. The fixture supplies one restaurant, one fully
 * chosen line and empty settings, and the tests alter these for each case.
 */
#include "model/basket.h"
#include "model/codes.h"
#include "model/money.h"
#include "model/text.h"
#include "model/user.h"
#include "platform/settings.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BasketTest : public testing::Test {
protected:
    // Fixed codes let the tests compare the stored JSON as literal text.
    BasketTest() {
        basket.code = "ORDER0001";
        line.code = "line1";
    }

    // The parts carry different prices, and "wrap" offers one choice of each kind, so a test can
    // spoil one choice and see that the others stay.
    Restaurant restaurant{.code = "R",
                          .name = "Köz",
                          .usesReward = true,
                          .rewardCoefficient = 50,
                          .rewardPayment = 2.9F,
                          .menuItems = {{.foodCode = "wrap"}, {.foodCode = "soup"}},
                          .foods = {{.code = "wrap",
                                     .name = "Dürüm",
                                     .price = 30.1F,
                                     .time = 20,
                                     .includedIngredientCodes = {"onion"},
                                     .extraIngredientCodes = {"cheese"},
                                     .comboCodes = {"chips"},
                                     .customGroupCodes = {"size"}},
                                    {.code = "soup", .price = 10, .time = 5}},
                          .ingredients = {{"onion", "Soğan", 9}, {"cheese", "Kaşar", 0.1F}},
                          .combos = {{"chips", "Patates", 7}},
                          .customGroups = {{.code = "size", .name = "Boy", .elements = {{"big", "Büyük", 0.2F}}}}};
    BasketItem line{"wrap", {"onion"}, {"cheese"}, "chips", {CustomCode("big", "size")}};
    Basket basket{User{.orderCount = 2}, "R"};
    QTemporaryDir folder;
    platform::Settings settings{folder.path()};
};

// Two soups go in, the first is replaced by the full line and the second is removed, which leaves
// "line1" alone in the stored text.
TEST_F(BasketTest, IsStoredAfterEveryChange) {
    const BasketItem other("soup", {}, {}, {}, {});
    basket.AddBasketItem(other, settings);
    basket.AddBasketItem({"soup", {}, {}, {}, {}}, settings);
    basket.UpdateBasketItem(other, line, settings);
    basket.RemoveBasketItem(basket.basketItems[1], settings);
    basket.Notes("Zil \"bozuk\"", settings);
    basket.PaymentMethod(PayByStars, settings);

    // The number is 3 because the user already has 2 orders. A custom choice is stored as its
    // element and its group joined by a percent sign, as in "big%size".
    const QString stored = R"({"code":"ORDER0001","number":3,"restaurantCode":"R","basketItems":[{"code":"line1",)"
                           R"("foodCode":"wrap","removedIngredientCodes":["onion"],"addedIngredientCodes":["cheese"],)"
                           R"("comboCode":"chips","customCodes":["big%size"]}],"notes":"Zil \"bozuk\"",)"
                           R"("paymentMethod":2})";
    EXPECT_EQ(settings.GetString("Basket"), stored);
    EXPECT_EQ(settings.GetString("BasketRestaurant"), "R");
    // Reading the basket and writing it again must give the same text, so no stored field may be
    // lost on the way.
    EXPECT_EQ(codec::JsonText(codec::ToJson(Basket::Stored(settings))), stored);

    // Text that does not parse, an object without the fields and a list that is a number each
    // yield no basket instead of a partly filled one.
    for (const char* damaged : {"", "{", "{}", R"({"code":"A","restaurantCode":"R","basketItems":3})"}) {
        settings.SetString("Basket", damaged);
        EXPECT_FALSE(Basket::Stored(settings)) << damaged;
    }
}

TEST_F(BasketTest, AddsPricesInSinglePrecisionFoodFirst) {
    restaurant.foods[0].price = 16'777'216; // from here on a float cannot take in 1 lira
    restaurant.ingredients[1].price = restaurant.combos[0].price = restaurant.customGroups[0].elements[0].price = 1;
    // Each extra of 1 is lost in turn as it is added to the food's price. The removed onion,
    // priced 9, does not count either way.
    EXPECT_EQ(line.price(restaurant), 16'777'216);
    // The two cheeses are summed before they meet the food's price, and the unknown "gone" adds
    // nothing. 16777216 + 2 gives 16777218, the combo's 1 lands on a tie that rounds to 16777220,
    // and the custom's 1 is lost again. Adding the cheeses singly would leave 16777216.
    line.addedIngredientCodes = {"cheese", "gone", "cheese"};
    EXPECT_EQ(line.price(restaurant), 16'777'220);
}

TEST_F(BasketTest, EarnsStarsForEachWholeStep) {
    basket.basketItems = {{"soup", {}, {}, {}, {}}};
    // The payment of 2.9 counts as 2 whole stars per step. 149.5 holds two steps of 50, so 4
    // stars, and the missing 0.5 is rounded up to 1. At exactly 150 a full step is missing again,
    // and a step of 0 earns nothing instead of being divided by.
    const std::tuple<float, float, int, int> cases[] = {{149.5F, 50, 4, 1}, {150, 50, 6, 50}, {150, 0, 0, 0}};
    for (const auto& [price, step, stars, missing] : cases) {
        restaurant.foods[1].price = price;
        restaurant.rewardCoefficient = step;
        EXPECT_EQ(basket.reward(restaurant), stars) << price << ' ' << step;
        EXPECT_EQ(basket.nextReward(restaurant), missing) << price << ' ' << step;
    }
}

TEST_F(BasketTest, WorksOutItsStarsOnTheTotalAsItIsShown) {
    restaurant.rewardPayment = 50;
    // Added in this order as floats, the first prices come to slightly more than 212 and the
    // second to slightly less than 300. Rounding the raw sums would ask for 213 stars in the one
    // case and earn 250 in the other, so the total is brought to the shown cents first.
    const struct {
        QList<float> prices;
        QString shown;
        int spent;
        int earned;
        int missing;
    } cases[] = {{{33.4F, 161.8F, 16.8F}, "212,00", 212, 200, 38},
                 {{16.8F, 266.4F, 16.8F}, "300,00", 300, 300, 50},
                 {{10.2F}, "10,20", 11, 0, 40},
                 {{149.99F}, "149,99", 150, 100, 1},
                 {{0.004F}, "0,00", 0, 0, 50}};
    for (const auto& [prices, shown, spent, earned, missing] : cases) {
        restaurant.foods.clear();
        basket.basketItems.clear();
        for (const float price : prices) {
            // The position serves as the code, which keeps foods of equal price apart.
            restaurant.foods << Food{.code = QString::number(restaurant.foods.size()), .price = price};
            basket.basketItems << BasketItem(restaurant.foods.last().code, {}, {}, {}, {});
        }
        const float total = basket.price(restaurant);
        EXPECT_EQ(FormatPrice(total), shown);
        EXPECT_EQ(StarsToPay(total), spent) << shown.toStdString();
        EXPECT_EQ(basket.reward(restaurant), earned) << shown.toStdString();
        EXPECT_EQ(basket.nextReward(restaurant), missing) << shown.toStdString();
    }
}

TEST_F(BasketTest, BecomesAnOrderOfFrozenCopiesThatCanBeRepeated) {
    basket.basketItems = {line, {"soup", {}, {}, {}, {}}};
    basket.basketItems[1].code = "line2";
    restaurant.isBusy = true;
    Address home("c", "İstanbul", "d", "Kadıköy", "n", "Moda");
    home.code = "home1";
    const Order order(basket, restaurant, home, "user", 1000);

    // Codes have become copies with names and prices, while the address keeps its place names and
    // drops their codes. A removed ingredient is recorded with its price, a missing combo is null,
    // and prices are written as short as a float allows, 30.1 and not its longer double value.
    EXPECT_EQ(codec::JsonText(codec::ToJson(order)),
              R"({"code":"ORDER0001","number":3,"userCode":"user","address":{"code":"home1","name":"",)"
              R"("cityName":"İstanbul","districtName":"Kadıköy","neighbourhoodName":"Moda","details":""},)"
              R"("restaurant":{"code":"R","name":"Köz","landline":""},"orderItems":[{"code":"line1",)"
              R"("food":{"code":"wrap","name":"Dürüm","price":30.1},)"
              R"("removedIngredients":[{"code":"onion","name":"Soğan","price":9.0}],)"
              R"("addedIngredients":[{"code":"cheese","name":"Kaşar","price":0.1}],)"
              R"("combo":{"code":"chips","name":"Patates","price":7.0},)"
              R"("customs":[{"primaryCode":"big","secondaryCode":"size","title":"Boy","name":"Büyük","price":0.2}]},)"
              R"({"code":"line2","food":{"code":"soup","name":"","price":10.0},"removedIngredients":[],)"
              R"("addedIngredients":[],"combo":null,"customs":[]}],"notes":"","paymentMethod":0,"dateTime":1000.0,)"
              R"("isRated":false,"orderStatus":0,"cancellationReason":"","reward":0,"millis":-1.0,"time":1800000.0,)"
              R"("rewardReclaimed":false,"isMini":false})");
    EXPECT_EQ(order.price(), basket.price(restaurant));

    BasketItem again(order.orderItems[0]);
    // The repeated item gets a code of its own. Once it takes over the old code it must equal the
    // original line, so the choices have all come back.
    EXPECT_NE(std::exchange(again.code, line.code), line.code);
    EXPECT_EQ(again, line);
}

TEST_F(BasketTest, IsPrunedOfWhatTheMenuNoLongerOffers) {
    using Change = void (*)(Restaurant&);
    // Losing the food itself drops the whole line, hence the empty text. Losing one choice clears
    // that choice alone: when the onion may no longer be removed, the first of the four fields is
    // empty and the others stay.
    const std::pair<Change, const char*> cases[] = {
        {[](Restaurant& r) { r.menuItems[0].isHidden = true; }, ""},
        {[](Restaurant& r) { r.foods[0].isActive = false; }, ""},
        {[](Restaurant& r) { r.foods.clear(); }, ""},
        {[](Restaurant& r) { r.ingredients[0].isRemovable = false; }, "|cheese|chips|big%size"},
        {[](Restaurant& r) { r.foods[0].extraIngredientCodes.clear(); }, "onion||chips|big%size"},
        {[](Restaurant& r) { r.combos[0].isActive = false; }, "onion|cheese||big%size"},
        {[](Restaurant& r) { r.customGroups[0].isActive = false; }, "onion|cheese|chips|"},
        {[](Restaurant& r) { r.customGroups[0].elements[0].isActive = false; }, "onion|cheese|chips|"}};
    for (const auto& [change, expected] : cases) {
        basket.basketItems = {line};
        // An unchanged menu must report false, so the result tells whether anything was taken out.
        EXPECT_FALSE(basket.Prune(restaurant));
        Restaurant changed = restaurant;
        change(changed);
        EXPECT_TRUE(basket.Prune(changed));
        QStringList left;
        for (const BasketItem& kept : std::as_const(basket.basketItems))
            left << kept.removedIngredientCodes.join(',') << kept.addedIngredientCodes.join(',') << kept.comboCode
                 << kept.customCodes.join(',');
        EXPECT_EQ(left.join('|'), expected);
    }
}

TEST(Order, AsksForARatingForSevenDaysOnceComplete) {
    Order order;
    EXPECT_FALSE(order.needsRating(0));
    order.orderStatus = OrderStatus::COMPLETE;
    // Seven days are 7 * 24 * 3600 * 1000 = 604800000 ms. That moment still counts, and one
    // millisecond later does not.
    EXPECT_TRUE(order.needsRating(604'800'000));
    EXPECT_FALSE(order.needsRating(604'800'001));
    order.isRated = true;
    EXPECT_FALSE(order.needsRating(0));
}

} // namespace
