/*
 * Checks what a customer sends against the restaurant's menu, and works out prices, stars, order
 * limits and preparation time. `LineFromMenu` rebuilds a line from the restaurant's own document:
 * the choices come from the client as codes, their names and prices from the menu, and a choice
 * that is not offered is refused. The price and the stars of an order are then computed from such
 * rebuilt lines. Prices are floats in lira, and pass through `Kurus` wherever whole amounts
 * matter.
 */
#include "local_backend/menu.h"

#include "local_backend/call.h"
#include "local_backend/hours.h"
#include "local_backend/paths.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

constexpr int PaymentWithStars = 2;
constexpr int MaxEntryType = 7;
const QSet<int> NamesOnly = {3, 4, 7};
constexpr int OneChoice = 1;
constexpr double BusyFactor = 1.5;
constexpr double MaxStars = 1e9;
constexpr float KurusALira = 100;
/// Far beyond any price that a float can hold to the kuruş.
constexpr double MaxKurus = 1e15;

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
    // Not a number fails the comparison and gives 0. The cap keeps the value within an int, as a
    // conversion beyond its range is undefined.
    return count > 0 ? static_cast<int>(std::min(count, MaxStars)) : 0;
}

// Refuses an unknown code and an inactive entry alike; an entry that does not say counts as
// active. The result refers into the record, which must outlive it.
const Json& Active(const Json& record, const char* list, const QString& code) {
    const Json& entry = Entry(record, list, code);
    RefuseUnless(!entry.is_null() && MemberOr(entry, "isActive", true), "NOT_ON_MENU");
    return entry;
}

// A copy for the order, so that a later change of the menu leaves the order's names and prices as
// they were.
Json Frozen(const Json& entry) {
    return {{"code", MemberText(entry, "code")},
            {"name", MemberText(entry, "name")},
            {"price", codec::JsonFloat(PriceOf(entry))}};
}

/// The kinds of menu entry, 0 unless said, that open their food: a heading (3), an entry with no place in the menu (4)
/// and a divider (7) name one only because every entry must.
bool OpensFood(const Json& item) {
    // Types outside the range, such as -1 or 8, open nothing either.
    const int type = MemberOr(item, "type", 0);
    return type >= 0 && type <= MaxEntryType && !NamesOnly.contains(type);
}

/// Whether an entry of the menu shows the food, and opens it.
bool IsListed(const Json& restaurant, const QString& foodCode) {
    for (const Json& item : Member(restaurant, "menuItems")) {
        // One open entry is enough: the same food may also stand under a hidden or inactive one.
        if (MemberText(item, "foodCode") == foodCode && MemberOr(item, "isActive", true) &&
            !MemberOr(item, "isHidden", false) && OpensFood(item))
            return true;
    }
    return false;
}

/// Each option can be chosen once: a second is a tap that the app cannot make.
void RefuseRepeats(const Json& options, const char* key, const char* groupKey = nullptr) {
    QSet<QString> chosen;
    for (const Json& option : options) {
        // With a group key the pair counts, so the same element code in two groups makes two
        // different choices.
        const QString code = MemberText(option, key) + '%' + (groupKey ? MemberText(option, groupKey) : QString());
        RefuseUnless(!chosen.contains(code), "WRONG_CHOICES");
        chosen.insert(code);
    }
}

bool HasActive(const Json& record, const char* list) {
    for (const Json& entry : Member(record, list)) {
        if (MemberOr(entry, "isActive", true))
            return true;
    }
    return false;
}

/// A food, and the restaurant in whose lists its options are.
struct Offer {
    // Both are references, the food being an entry of this restaurant, so the document must
    // outlive the offer.
    const Json& restaurant;
    const Json& food;

    const Json& Option(const char* list, const char* foodsCodes, const QString& code) const {
        // Having the option is not enough for the restaurant: the food's own list of codes must
        // name it too.
        RefuseUnless(Lists(food, foodsCodes, code), "NOT_ON_MENU");
        return Active(restaurant, list, code);
    }

    // The key names the food's list to choose from: the included ingredients for what is removed,
    // the extra ones for what is added. A list that was not sent is null and gives an empty array.
    Json Ingredients(const char* foodsCodes, const Json& sent) const {
        Json ingredients = Json::array();
        for (const Json& ingredient : sent)
            ingredients.push_back(Frozen(Option("ingredients", foodsCodes, MemberText(ingredient, "code"))));
        RefuseRepeats(ingredients, "code");
        return ingredients;
    }

    Json Removed(const Json& sent) const {
        Json removed = Ingredients("includedIngredientCodes", sent);
        for (const Json& ingredient : removed) {
            // The frozen copy does not carry the flag, so it is looked up in the restaurant again.
            const Json& included = Entry(restaurant, "ingredients", MemberText(ingredient, "code"));
            RefuseUnless(MemberOr(included, "isRemovable", true), "NOT_ON_MENU");
        }
        return removed;
    }

    Json Combo(const Json& sent) const {
        // A combo is optional, and none stays null, which adds nothing to the price.
        return sent.is_null() ? Json() : Frozen(Option("combos", "comboCodes", MemberText(sent, "code")));
    }

    Json Customs(const Json& sent) const {
        Json customs = Json::array();
        for (const Json& custom : sent) {
            // The secondary code names the group and the primary code an element within it, so an
            // element of another group is refused.
            const Json& group = Option("customGroups", "customGroupCodes", MemberText(custom, "secondaryCode"));
            const Json& element = Active(group, "elements", MemberText(custom, "primaryCode"));
            customs.push_back({{"primaryCode", MemberText(element, "code")},
                               {"secondaryCode", MemberText(group, "code")},
                               {"title", MemberText(group, "name")},
                               {"name", MemberText(element, "name")},
                               {"price", codec::JsonFloat(PriceOf(element))}});
        }
        RefuseRepeats(customs, "primaryCode", "secondaryCode");
        // Goes through the food's groups rather than the choices sent, or a forced group from
        // which nothing was chosen would go unnoticed.
        for (const QString& groupCode : MemberOr(food, "customGroupCodes", QStringList()))
            RefuseUnless(IsChoiceCount(groupCode, customs), "WRONG_CHOICES");
        return customs;
    }

    /// A group of one choice takes one at most, and a forced one exactly one, if it has any to offer.
    bool IsChoiceCount(const QString& groupCode, const Json& customs) const {
        const Json& group = Entry(restaurant, "customGroups", groupCode);
        // A code without a group reads as type 0, and so asks for nothing, like an inactive group.
        if (MemberOr(group, "type", 0) != OneChoice || !MemberOr(group, "isActive", true))
            return true;
        int count = 0;
        for (const Json& custom : customs)
            count += MemberText(custom, "secondaryCode") == groupCode ? 1 : 0;
        // With an active element to offer, a forced group refuses 0 and 2 choices and takes 1.
        // With none, it lets 0 pass, or the food could not be ordered at all.
        return MemberOr(group, "isForced", false) && HasActive(group, "elements") ? count == 1 : count <= 1;
    }
};

} // namespace

QStringList RestaurantPaths(const Context& context, const QString& restaurantCode) {
    QStringList paths = context.store.PathsBelow("restaurants");
    // The city is left open, so a code may give several paths, and "*" as the code gives every
    // restaurant.
    paths.removeIf([&](const QString& path) { return !Matches(path, RestaurantPath("*", restaurantCode)); });
    return paths;
}

bool TakesOrders(const Json& restaurant, double now) {
    // Flags that are not there count as granted, but an empty document takes no orders.
    return !restaurant.empty() && MemberOr(restaurant, "isActive", true) && MemberOr(restaurant, "permission", true) &&
           IsOpenAt(restaurant, now);
}

OrderLimits LimitsOf(const Json& restaurant) {
    const float average = MemberOr(restaurant, "averageOrder", 0.0F);
    // Rounds up to a multiple of 5 lira, in kuruş. An average of 85 gives a least of 42.5, so 45
    // lira or 4500, and a most of 850 lira or 85000. Without an average both are 0.
    const auto upToFive = [](float lira) { return Kurus(std::ceil(lira / 5) * 5).value_or(0); };
    return {.least = upToFive(average * 0.5F), .most = upToFive(average * 10)};
}

// The first entry with the code wins. When there is none the result is a shared null, so a caller
// can read members from it and get their defaults.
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
    const QString foodCode = MemberText(Member(sent, "food"), "code");
    // Looks at the menu before the list of foods, since a food may be active there and yet have no
    // open place on the menu.
    RefuseUnless(IsListed(restaurant, foodCode), "NOT_ON_MENU");
    const Offer offer{restaurant, Active(restaurant, "foods", foodCode)};
    return {{"code", MemberText(sent, "code")},
            {"food", Frozen(offer.food)},
            {"removedIngredients", offer.Removed(Member(sent, "removedIngredients"))},
            {"addedIngredients", offer.Ingredients("extraIngredientCodes", Member(sent, "addedIngredients"))},
            {"combo", offer.Combo(Member(sent, "combo"))},
            {"customs", offer.Customs(Member(sent, "customs"))}};
}

float OrderPrice(const Json& order) {
    float price = 0;
    for (const Json& line : Member(order, "orderItems")) {
        // Removed ingredients are left out: taking one off does not make the food cheaper.
        price += PriceOf(Member(line, "food")) + SumOfPrices(Member(line, "addedIngredients")) +
                 PriceOf(Member(line, "combo")) + SumOfPrices(Member(line, "customs"));
    }
    return price;
}

std::optional<qint64> Kurus(float lira) {
    // Rounds instead of cutting off, because a float may hold a price slightly below its true
    // value.
    const double kurus = std::nearbyint(lira * KurusALira);
    // Written as a negation so that not a number, which fails every comparison, is turned away
    // along with amounts that are too large.
    if (!(std::abs(kurus) <= MaxKurus))
        return std::nullopt;
    return static_cast<qint64>(kurus);
}

int StarsEarned(const Json& restaurant, float price) {
    // The price of one step, in kuruş; the check below keeps a step of 0 out of the division.
    const qint64 step = Kurus(MemberOr(restaurant, "rewardCoefficient", 0.0F)).value_or(0);
    if (!MemberOr(restaurant, "usesReward", false) || step <= 0)
        return 0;
    // Whole steps count, and so do whole stars for a step: with a coefficient of 10, a payment of
    // 2.5 and a price of 35 lira, 3500 / 1000 gives 3 steps of 2 stars, so 6.
    const double steps = double(Kurus(price).value_or(0) / step);
    return Stars(steps * std::trunc(MemberOr(restaurant, "rewardPayment", 0.0F)));
}

int StarsCharged(const Json& order) {
    if (MemberOr(order, "paymentMethod", 0) != PaymentWithStars)
        return 0;
    // A star pays for a lira, and a part of one costs a whole star: 12.30 lira take 13. Going
    // through kuruş first keeps a float's error just above 12 from costing a thirteenth.
    return Stars(std::ceil(double(Kurus(OrderPrice(order)).value_or(0)) / KurusALira));
}

double PreparationMillis(const Json& restaurant, const Json& lines) {
    float minutes = 0;
    for (const Json& line : lines) {
        const Json& food = Entry(restaurant, "foods", MemberText(Member(line, "food"), "code"));
        // The foods are made side by side, so the slowest decides: 10 and 25 minutes give 25, or
        // 37.5 when the restaurant is busy. The time is read from the menu, as the frozen food has
        // none.
        minutes = std::max(minutes, MemberOr(food, "time", 0.0F));
    }
    return minutes * Minute * (MemberOr(restaurant, "isBusy", false) ? BusyFactor : 1);
}

} // namespace local_backend
