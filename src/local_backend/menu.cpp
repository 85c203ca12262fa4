#include "local_backend/menu.h"

#include "local_backend/call.h"
#include "local_backend/paths.h"

#include <algorithm>
#include <cmath>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

constexpr int PaymentWithStars = 2;
constexpr double BusyFactor = 1.5;
constexpr double MaxStars = 1e9;

float PriceOf(const Json& entry) {
    return MemberOr(entry, "price", 0.0F);
}

float SumOfPrices(const Json& entries) {
    float sum = 0;
    for (const Json& entry : entries)
        sum += PriceOf(entry);
    return sum;
}

int Stars(double count) {
    return count > 0 ? static_cast<int>(std::min(count, MaxStars)) : 0;
}

const Json& Active(const Json& record, const char* list, const QString& code) {
    const Json& entry = Entry(record, list, code);
    RefuseUnless(!entry.is_null() && MemberOr(entry, "isActive", true), "NOT_ON_MENU");
    return entry;
}

Json Frozen(const Json& entry) {
    return {{"code", MemberText(entry, "code")},
            {"name", MemberText(entry, "name")},
            {"price", codec::JsonFloat(PriceOf(entry))}};
}

/// A food, and the restaurant in whose lists its options are.
struct Offer {
    const Json& restaurant;
    const Json& food;

    const Json& Option(const char* list, const char* foodsCodes, const QString& code) const {
        RefuseUnless(Lists(food, foodsCodes, code), "NOT_ON_MENU");
        return Active(restaurant, list, code);
    }

    Json Ingredients(const char* foodsCodes, const Json& sent) const {
        Json ingredients = Json::array();
        for (const Json& ingredient : sent)
            ingredients.push_back(Frozen(Option("ingredients", foodsCodes, MemberText(ingredient, "code"))));
        return ingredients;
    }

    Json Combo(const Json& sent) const {
        return sent.is_null() ? Json() : Frozen(Option("combos", "comboCodes", MemberText(sent, "code")));
    }

    Json Customs(const Json& sent) const {
        Json customs = Json::array();
        for (const Json& custom : sent) {
            const Json& group = Option("customGroups", "customGroupCodes", MemberText(custom, "secondaryCode"));
            const Json& element = Active(group, "elements", MemberText(custom, "primaryCode"));
            customs.push_back({{"primaryCode", MemberText(element, "code")},
                               {"secondaryCode", MemberText(group, "code")},
                               {"title", MemberText(group, "name")},
                               {"name", MemberText(element, "name")},
                               {"price", codec::JsonFloat(PriceOf(element))}});
        }
        return customs;
    }
};

} // namespace

QStringList RestaurantPaths(const Context& context, const QString& restaurantCode) {
    QStringList paths = context.store.PathsBelow("restaurants");
    paths.removeIf([&](const QString& path) { return !Matches(path, RestaurantPath("*", restaurantCode)); });
    return paths;
}

bool TakesOrders(const Json& restaurant) {
    return !restaurant.empty() && MemberOr(restaurant, "isOpen", true) && MemberOr(restaurant, "isActive", true) &&
           MemberOr(restaurant, "permission", true);
}

const Json& Entry(const Json& record, const char* list, const QString& code) {
    static const Json None;
    for (const Json& entry : Member(record, list)) {
        if (MemberText(entry, "code") == code)
            return entry;
    }
    return None;
}

bool Lists(const Json& record, const char* list, const QString& code) {
    return MemberOr(record, list, QStringList()).contains(code);
}

Json LineFromMenu(const Json& restaurant, const Json& sent) {
    const Offer offer{restaurant, Active(restaurant, "foods", MemberText(Member(sent, "food"), "code"))};
    return {{"code", MemberText(sent, "code")},
            {"food", Frozen(offer.food)},
            {"removedIngredients", offer.Ingredients("includedIngredientCodes", Member(sent, "removedIngredients"))},
            {"addedIngredients", offer.Ingredients("extraIngredientCodes", Member(sent, "addedIngredients"))},
            {"combo", offer.Combo(Member(sent, "combo"))},
            {"customs", offer.Customs(Member(sent, "customs"))}};
}

float OrderPrice(const Json& order) {
    float price = 0;
    for (const Json& line : Member(order, "orderItems")) {
        price += PriceOf(Member(line, "food")) + SumOfPrices(Member(line, "addedIngredients")) +
                 PriceOf(Member(line, "combo")) + SumOfPrices(Member(line, "customs"));
    }
    return price;
}

int StarsEarned(const Json& restaurant, float price) {
    const float step = MemberOr(restaurant, "rewardCoefficient", 0.0F);
    if (!MemberOr(restaurant, "usesReward", false) || step <= 0)
        return 0;
    return Stars(double{std::floor(price / step)} * std::trunc(MemberOr(restaurant, "rewardPayment", 0.0F)));
}

int StarsCharged(const Json& order) {
    return MemberOr(order, "paymentMethod", 0) == PaymentWithStars ? Stars(std::ceil(OrderPrice(order))) : 0;
}

double PreparationMillis(const Json& restaurant, const Json& lines) {
    float minutes = 0;
    for (const Json& line : lines) {
        const Json& food = Entry(restaurant, "foods", MemberText(Member(line, "food"), "code"));
        minutes = std::max(minutes, MemberOr(food, "time", 0.0F));
    }
    return minutes * Minute * (MemberOr(restaurant, "isBusy", false) ? BusyFactor : 1);
}

} // namespace local_backend
