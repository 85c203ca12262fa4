/*
 * Builds an order from a basket and answers questions about its state and price. The constructors
 * resolve the basket's codes against the restaurant's menu once and keep the names and prices
 * found, so later totals need no menu. `Minify` and `Maxify` convert between the full order and
 * the summary kept in lists.
 */
#include "model/order.h"

#include "model/basket.h"
#include "model/restaurant.h"
#include "model/sorting.h"

#include <algorithm>

namespace {

constexpr double MillisAMinute = 60 * 1000;
// Seven days in milliseconds, 604,800,000, the unit of `dateTime`.
constexpr double RatingWindow = 7 * 24 * 60 * MillisAMinute;
constexpr double BusyFactor = 1.5;

// `std::invoke` reads `price` whether it is a field, as in the minis, or a method, as in
// `OrderItem`. An empty list totals 0.
template <class Priced>
float TotalOf(const QList<Priced>& list) {
    float total = 0;
    for (const Priced& priced : list)
        total += std::invoke(&Priced::price, priced);
    return total;
}

QList<IngredientMini> MinisOf(const QList<Ingredient>& ingredients) {
    QList<IngredientMini> minis;
    for (const Ingredient& ingredient : ingredients)
        minis << IngredientMini::Of(ingredient);
    return minis;
}

} // namespace

QString OrderStatusToReadable(OrderStatus orderStatus) {
    switch (orderStatus) {
    case OrderStatus::COMMUNICATING: return "iletiliyor";
    case OrderStatus::PREPARING: return "hazırlanıyor";
    case OrderStatus::TRANSFERRING: return "kuryede";
    case OrderStatus::DELIVERING: return "teslim ediliyor";
    case OrderStatus::COMPLETE: return "tamamlandı";
    case OrderStatus::CANCELLED_BY_RESTAURANT:
    case OrderStatus::CANCELLED_BY_USER:
    case OrderStatus::CANCELLED_BY_SYSTEM: return "iptal edildi";
    }
    // Reached when the value matches none of the enumerators, as a cast number may.
    return {};
}

// The food starts with its code alone, so a line whose food is not on the menu still says what was
// ordered, with no name and a price of 0. A combo that is not found leaves `combo` empty.
OrderItem::OrderItem(const BasketItem& basketItem, const Restaurant& restaurant)
    : code(basketItem.code), food{.code = basketItem.foodCode},
      removedIngredients(MinisOf(basketItem.removedIngredients(restaurant))),
      addedIngredients(MinisOf(basketItem.addedIngredients(restaurant))), customs(basketItem.customs(restaurant)) {
    if (const Food* chosen = basketItem.food(restaurant))
        food = FoodMini::Of(*chosen);
    if (const Combo* chosen = basketItem.combo(restaurant))
        combo = ComboMini::Of(*chosen);
}

// The backend adds in this order too, and floats round at every step.
float OrderItem::price() const {
    return food.price + TotalOf(addedIngredients) + (combo ? combo->price : 0) + TotalOf(customs);
}

Order::Order(const Basket& basket, const Restaurant& source, const Address& destination, QString userCode, double now)
    : code(basket.code), number(basket.number), userCode(std::move(userCode)), address(destination), restaurant(source),
      notes(basket.notes == DefaultBasketNote ? QString() : basket.notes), paymentMethod(basket.paymentMethod),
      dateTime(now), reward(basket.reward(source)) {
    // The longest food sets the preparation time, not the sum. Foods of 10 and 25 minutes give 25
    // minutes, or 1,500,000 ms; a busy restaurant makes that 2,250,000 ms.
    float longestMinutes = 0;
    for (const BasketItem& basketItem : basket.basketItems) {
        orderItems.emplace_back(basketItem, source);
        if (const Food* food = basketItem.food(source))
            longestMinutes = std::max(longestMinutes, food->time);
    }
    time = longestMinutes * MillisAMinute * (source.isBusy ? BusyFactor : 1);
}

bool Order::isCancelled() const {
    // Relies on the three cancelled statuses standing next to each other in the enum; a status
    // inserted between them would count as cancelled.
    return orderStatus >= OrderStatus::CANCELLED_BY_RESTAURANT && orderStatus <= OrderStatus::CANCELLED_BY_SYSTEM;
}

bool Order::needsRating(double now) const {
    // An order exactly seven days old can still be rated.
    return orderStatus == OrderStatus::COMPLETE && !isRated && now - dateTime <= RatingWindow;
}

float Order::price() const {
    return TotalOf(orderItems);
}

codec::Json Order::Minify() const {
    return codec::Pick(codec::ToJson(*this),
                       {"restaurant", "dateTime", "isRated", "orderStatus", "cancellationReason"});
}

void Order::Maxify(QList<Order>& orders, Order order) {
    // Removing before appending keeps one entry for each code. If the list has no such order, the
    // new one is simply added.
    orders.removeIf([&](const Order& summary) { return summary.code == order.code; });
    order.isMini = false;
    orders << std::move(order);
    SortNewestFirst(orders);
}
