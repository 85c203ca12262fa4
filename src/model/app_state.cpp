/*
 * Answers look-ups over the loaded lists, ranks the restaurants by tag and counts the views still
 * setting themselves up. The state keeps codes rather than pointers for what is selected, and each
 * look-up finds the record anew, passing null or an empty list along when a step is missing. A
 * change of tag or search is stored first and announced by its event afterwards, so listeners read
 * the new value.
 */
#include "model/app_state.h"

#include "model/codes.h"
#include "model/ranking.h"
#include "model/text.h"
#include "orvane/optimisers/framerate_optimiser.h"

#include <utility>

namespace {

/// `owner` is a pointer or an optional.
template <class Owner, class Record, class Item>
const QList<Item>& ListOf(const Owner& owner, QList<Item> Record::* list) {
    // Static, because the result is a reference and must outlive the call when there is no owner.
    static const QList<Item> Empty;
    return owner ? (*owner).*list : Empty;
}

} // namespace

const QList<Address>& AppState::addresses() const {
    return ListOf(user, &User::addresses);
}

const Address* AppState::activeAddress() const {
    return user ? user->activeAddress() : nullptr;
}

QList<Rewards> AppState::rewards() const {
    return user ? user->rewards() : QList<Rewards>();
}

const QList<Order>& AppState::orders() const {
    return ListOf(user, &User::orders);
}

const Order* AppState::order() const {
    return FindByCode(orders(), orderCode);
}

const QList<BasketItem>& AppState::basketItems() const {
    return ListOf(basket, &Basket::basketItems);
}

const Restaurant* AppState::basketRestaurant() const {
    return basket ? basket->restaurant(restaurants) : nullptr;
}

const City* AppState::selectedCity() const {
    return FindByCode(cities, selectedCityCode);
}

// Searched only within the selected city, so a district code left from another city gives null.
// The neighbourhood depends on the district in the same way.
const District* AppState::selectedDistrict() const {
    return FindByCode(ListOf(selectedCity(), &City::districts), selectedDistrictCode);
}

const Neighbourhood* AppState::selectedNeighbourhood() const {
    return FindByCode(ListOf(selectedDistrict(), &District::neighbourhoods), selectedNeighbourhoodCode);
}

const Restaurant* AppState::selectedRestaurant() const {
    return FindByCode(restaurants, selectedRestaurantCode);
}

const Food* AppState::selectedFood() const {
    return FindByCode(foods(), selectedFoodCode);
}

const QList<MenuItem>& AppState::menuItems() const {
    return ListOf(selectedRestaurant(), &Restaurant::menuItems);
}

const QList<Food>& AppState::foods() const {
    return ListOf(selectedRestaurant(), &Restaurant::foods);
}

const QList<Ingredient>& AppState::ingredients() const {
    return ListOf(selectedRestaurant(), &Restaurant::ingredients);
}

const QList<Combo>& AppState::combos() const {
    return ListOf(selectedRestaurant(), &Restaurant::combos);
}

const QList<CustomGroup>& AppState::customGroups() const {
    return ListOf(selectedRestaurant(), &Restaurant::customGroups);
}

void AppState::Tag(QString tag) {
    activeTag = std::move(tag);
    // Ranked before the event, so listeners find the list in its new order.
    _RunTags();
    OnTagChanged.Invoke();
}

void AppState::Search(const QString& value) {
    // A search runs under this tag. When the tag has to change, `OnTagChanged` comes first, while
    // `activeSearch` still holds the old text.
    if (activeTag != RewardsSpentTag)
        Tag(RewardsSpentTag);
    activeSearch = FormatSearch(value);
    OnSearchChanged.Invoke();
}

engine::Routine AppState::WaitForViews() const {
    // The condition reads this state each time, so the state must outlive the routine.
    return engine::Until([this] { return _waitCounter == 0; });
}

// The frame rate rises so that what the views show comes in smoothly.
void AppState::_ReduceWaitCounter() {
    // With two views the count goes 2, 1, 0, and only the last step raises the rate.
    if (--_waitCounter == 0)
        Kestrelworks::Orvane::FramerateOptimiser::IncreaseFramerate();
}

void AppState::_LoadTags() {
    tags = {RewardsSpentTag, TasteScoreTag, PortionScoreTag, DateTimeTag, OriginTag, DefaultTag};
    activeTag = RewardsSpentTag;
    _RunTags();
}

// Uses the user's inviter as well as the tag, so `user` and `restaurants` must be set before
// `_LoadTags`.
void AppState::_RunTags() {
    RankByTag(restaurants, activeTag, user ? user->inviterRestaurantCode : QString());
}

void WaitShare::Release() {
    // The handle is emptied before it is used, so a `Release` followed by the destructor lowers
    // the count once. If the state is gone, nothing happens.
    if (const auto state = std::exchange(_state, {}).lock())
        state->_ReduceWaitCounter();
}
