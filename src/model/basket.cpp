/*
 * Keeps the user's basket: its lines, what they cost and earn at a restaurant, and its copy in the
 * settings. Lines hold only codes, which are resolved against the `Restaurant` passed in, so the
 * same basket can be priced again after the menu changes. The methods that take `Settings` to
 * change the basket save it at once, while `Prune` drops what is no longer offered and leaves the
 * saving to its caller. `Stored` reads back what `Save` wrote.
 */
#include "model/basket.h"

#include "model/codes.h"
#include "model/money.h"
#include "model/restaurant.h"
#include "model/user.h"
#include "platform/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QChar CustomSeparator = u'%';
constexpr double KurusALira = 100;

/// Prices and steps come from the backend, so what is made of them may be any number, or none.
int ToCount(double value) {
    // The comparison is false for NaN, which gives 0 like a negative value. Capping before the
    // cast matters, for a double beyond the range of int has no defined result.
    return value > 0 ? static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max())) : 0;
}

// An option that is missing and one that is inactive count alike as not offered.
template <class Option>
bool IsOffered(const QList<Option>& options, const QString& code) {
    const Option* option = FindByCode(options, code);
    return option && option->isActive;
}

bool IsOnTheMenu(const QString& foodCode, const Restaurant& restaurant) {
    return std::ranges::any_of(restaurant.menuItems, [&](const MenuItem& menuItem) {
        return menuItem.foodCode == foodCode && menuItem.isInConsideration(restaurant);
    });
}

// A custom code reads element first, then group: `E1%G2` is element `E1` of group `G2`. Neither
// code may contain the separator, or the sections would be cut in the wrong place.
QString ElementCodeOf(const QString& customCode) {
    return customCode.section(CustomSeparator, 0, 0);
}

const CustomGroup* GroupOf(const QString& customCode, const QList<CustomGroup>& groups) {
    return FindByCode(groups, customCode.section(CustomSeparator, 1, 1));
}

// Checks each choice against what this food offers, not the whole restaurant, so an extra that
// belongs only to another food is dropped. The line itself stays, with fewer choices.
void PruneChoices(BasketItem& line, const Food& food, const Restaurant& restaurant) {
    QList<Ingredient> removable = food.includedIngredients(restaurant);
    // An included ingredient that cannot be removed must not stay among the removed ones.
    removable.removeIf([](const Ingredient& ingredient) { return !ingredient.isRemovable; });
    const QList<Ingredient> extras = food.extraIngredients(restaurant);
    const QList<CustomGroup> groups = food.customGroups(restaurant);

    line.removedIngredientCodes.removeIf([&](const QString& code) { return !IsOffered(removable, code); });
    line.addedIngredientCodes.removeIf([&](const QString& code) { return !IsOffered(extras, code); });
    if (!IsOffered(food.combos(restaurant), line.comboCode))
        line.comboCode.clear();
    line.customCodes.removeIf([&](const QString& code) {
        const CustomGroup* group = GroupOf(code, groups);
        // An element falls with its group: if the group is inactive, the element goes even when
        // active itself.
        return !group || !group->isActive || !IsOffered(group->elements, ElementCodeOf(code));
    });
}

} // namespace

QString CustomCode(const QString& elementCode, const QString& groupCode) {
    return elementCode + CustomSeparator + groupCode;
}

BasketItem::BasketItem(QString foodCode, QStringList removedIngredientCodes, QStringList addedIngredientCodes,
                       QString comboCode, QStringList customCodes)
    : code(NewShortCode()), foodCode(std::move(foodCode)), removedIngredientCodes(std::move(removedIngredientCodes)),
      addedIngredientCodes(std::move(addedIngredientCodes)), comboCode(std::move(comboCode)),
      customCodes(std::move(customCodes)) {}

// Rebuilds a line from a past order under a fresh code. Only codes are taken over, so its price
// comes from the restaurant as it is now.
BasketItem::BasketItem(const OrderItem& orderItem)
    : BasketItem(orderItem.food.code, CodesOf(orderItem.removedIngredients), CodesOf(orderItem.addedIngredients),
                 orderItem.combo ? orderItem.combo->code : QString(), {}) {
    for (const CustomMini& custom : orderItem.customs)
        customCodes << CustomCode(custom.primaryCode, custom.secondaryCode);
}

const Food* BasketItem::food(const Restaurant& restaurant) const {
    return FindByCode(restaurant.foods, foodCode);
}

QList<Ingredient> BasketItem::removedIngredients(const Restaurant& restaurant) const {
    return ResolveCodes(restaurant.ingredients, removedIngredientCodes);
}

QList<Ingredient> BasketItem::addedIngredients(const Restaurant& restaurant) const {
    return ResolveCodes(restaurant.ingredients, addedIngredientCodes);
}

const Combo* BasketItem::combo(const Restaurant& restaurant) const {
    return comboCode.isEmpty() ? nullptr : FindByCode(restaurant.combos, comboCode);
}

// Codes whose group or element is gone are skipped, so the result may be shorter than
// `customCodes`.
QList<CustomMini> BasketItem::customs(const Restaurant& restaurant) const {
    QList<CustomMini> minis;
    for (const QString& customCode : customCodes) {
        const CustomGroup* group = GroupOf(customCode, restaurant.customGroups);
        if (const CustomElement* element = group ? FindByCode(group->elements, ElementCodeOf(customCode)) : nullptr)
            minis.emplace_back(*group, *element);
    }
    return minis;
}

float BasketItem::price(const Restaurant& restaurant) const {
    // Priced as an order line, so that basket and order follow one calculation.
    return OrderItem(*this, restaurant).price();
}

// The number follows the orders so far: a user with 4 gets 5.
Basket::Basket(const User& user, QString restaurantCode)
    : code(NewOrderCode()), number(user.orderCount + 1), restaurantCode(std::move(restaurantCode)) {}

const Restaurant* Basket::restaurant(const QList<Restaurant>& restaurants) const {
    return FindByCode(restaurants, restaurantCode);
}

float Basket::price(const Restaurant& restaurant) const {
    float total = 0;
    for (const BasketItem& basketItem : basketItems)
        total += basketItem.price(restaurant);
    return total;
}

int Basket::reward(const Restaurant& restaurant) const {
    const qint64 step = Kurus(restaurant.rewardCoefficient_Real());
    const qint64 total = Kurus(price(restaurant));
    // The integer division counts whole steps only. With a step of 5000, a total of 12000 and a
    // payment of 10.5, it is 2 steps times 10, so 20. The check on `step` also keeps the division
    // from dividing by zero.
    return step > 0 && total > 0 ? ToCount(double(total / step) * std::trunc(restaurant.rewardPayment)) : 0;
}

int Basket::nextReward(const Restaurant& restaurant) const {
    const qint64 step = Kurus(restaurant.rewardCoefficient_Real());
    if (step <= 0)
        return 0;
    // What is missing to the next whole step: with a step of 5000 and a total of 12000, 5000 -
    // 2000 = 3000, shown as 30. A total exactly on a step, such as 10000, has a full step to go,
    // so 50.
    const qint64 missing = step - std::max<qint64>(Kurus(price(restaurant)), 0) % step;
    // Rounded up, so that spending the amount shown is enough: 2950 gives 30, not 29.
    return ToCount(std::ceil(double(missing) / KurusALira));
}

void Basket::AddBasketItem(BasketItem basketItem, platform::Settings& settings) {
    basketItems << std::move(basketItem);
    Save(settings);
}

void Basket::UpdateBasketItem(const BasketItem& oldBasketItem, BasketItem newBasketItem, platform::Settings& settings) {
    // The new line takes the old one's place in the list, but brings its own code. When no line
    // has the old code, nothing is replaced.
    if (BasketItem* line = FindByCode(basketItems, oldBasketItem.code))
        *line = std::move(newBasketItem);
    Save(settings);
}

void Basket::RemoveBasketItem(const BasketItem& basketItem, platform::Settings& settings) {
    // The code is copied, for `basketItem` may be one of the lines that move.
    basketItems.removeIf([removed = basketItem.code](const BasketItem& line) { return line.code == removed; });
    Save(settings);
}

void Basket::Notes(QString value, platform::Settings& settings) {
    notes = std::move(value);
    Save(settings);
}

void Basket::PaymentMethod(int value, platform::Settings& settings) {
    paymentMethod = value;
    Save(settings);
}

bool Basket::Prune(const Restaurant& restaurant) {
    const QList<BasketItem> before = basketItems;
    // These lines go first, for the loop below dereferences the food of each line left. A menu
    // item in consideration must therefore name a food that the restaurant has.
    basketItems.removeIf([&](const BasketItem& line) { return !IsOnTheMenu(line.foodCode, restaurant); });
    for (BasketItem& line : basketItems)
        PruneChoices(line, *line.food(restaurant), restaurant);
    // True when a line or a choice was dropped, which tells the caller that the stored copy is out
    // of date.
    return basketItems != before;
}

void Basket::Save(platform::Settings& settings) const {
    settings.SetString(Setting, codec::JsonText(codec::ToJson(*this)));
    // Written a second time on its own, for `Stored` compares it with the code inside the basket.
    settings.SetString(RestaurantSetting, restaurantCode);
}

std::optional<Basket> Basket::Stored(const platform::Settings& settings) {
    auto basket = codec::FromJsonText<Basket>(settings.GetString(Setting));
    // A basket counts only when both settings are there and agree; otherwise the result is none,
    // as if nothing had been stored.
    const bool isWhole = basket && !basket->code.isEmpty() && settings.Has(RestaurantSetting) &&
                         basket->restaurantCode == settings.GetString(RestaurantSetting);
    return isWhole ? basket : std::nullopt;
}

void Basket::DeleteStored(platform::Settings& settings) {
    settings.Delete(Setting);
    settings.Delete(RestaurantSetting);
}
