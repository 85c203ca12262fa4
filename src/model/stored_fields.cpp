// The stored form of every record: its keys in documents and JSON texts, in the order in which they are written.

#include "model/address.h"
#include "model/basket.h"
#include "model/menu.h"
#include "model/minis.h"
#include "model/order.h"
#include "model/places.h"
#include "model/posts.h"
#include "model/restaurant.h"
#include "model/user.h"

codec::Fields<Ingredient> Ingredient::StoredFields() {
    return {{"code", &Ingredient::code},
            {"name", &Ingredient::name},
            {"price", &Ingredient::price},
            {"isRemovable", &Ingredient::isRemovable},
            {"isActive", &Ingredient::isActive}};
}

codec::Fields<Combo> Combo::StoredFields() {
    return {{"code", &Combo::code}, {"name", &Combo::name}, {"price", &Combo::price}, {"isActive", &Combo::isActive}};
}

codec::Fields<CustomElement> CustomElement::StoredFields() {
    return {{"code", &CustomElement::code},
            {"name", &CustomElement::name},
            {"price", &CustomElement::price},
            {"isActive", &CustomElement::isActive}};
}

codec::Fields<CustomGroup> CustomGroup::StoredFields() {
    return {{"code", &CustomGroup::code},         {"name", &CustomGroup::name},
            {"type", &CustomGroup::type},         {"isForced", &CustomGroup::isForced},
            {"elements", &CustomGroup::elements}, {"isActive", &CustomGroup::isActive}};
}

codec::Fields<Food> Food::StoredFields() {
    return {{"code", &Food::code},
            {"name", &Food::name},
            {"version", &Food::version},
            {"description", &Food::description},
            {"explanation", &Food::explanation},
            {"price", &Food::price},
            {"time", &Food::time},
            {"includedIngredientCodes", &Food::includedIngredientCodes},
            {"extraIngredientCodes", &Food::extraIngredientCodes},
            {"comboCodes", &Food::comboCodes},
            {"customGroupCodes", &Food::customGroupCodes},
            {"isActive", &Food::isActive}};
}

codec::Fields<MenuItem> MenuItem::StoredFields() {
    return {{"index", &MenuItem::index},      {"code", &MenuItem::code},   {"foodCode", &MenuItem::foodCode},
            {"type", &MenuItem::type},        {"size", &MenuItem::size},   {"style", &MenuItem::style},
            {"side", &MenuItem::side},        {"color", &MenuItem::color}, {"isHidden", &MenuItem::isHidden},
            {"isActive", &MenuItem::isActive}};
}

codec::Fields<Restaurant> Restaurant::StoredFields() {
    return {{"code", &Restaurant::code},
            {"name", &Restaurant::name},
            {"landline", &Restaurant::landline},
            {"logoVersion", &Restaurant::logoVersion},
            {"bannerVersion", &Restaurant::bannerVersion},
            {"color", &Restaurant::color},
            {"rewardsGiven", &Restaurant::rewardsGiven},
            {"rewardsSpent", &Restaurant::rewardsSpent},
            {"inviteeCount", &Restaurant::inviteeCount},
            {"clientCount", &Restaurant::clientCount},
            {"ratingCount", &Restaurant::ratingCount},
            {"tasteScore", &Restaurant::tasteScore},
            {"portionScore", &Restaurant::portionScore},
            {"dateTime", &Restaurant::dateTime},
            {"origin", &Restaurant::origin},
            {"tags", &Restaurant::tags},
            {"opensAt", &Restaurant::opensAt},
            {"closesAt", &Restaurant::closesAt},
            {"onOffDays", &Restaurant::onOffDays},
            {"isOpen", &Restaurant::isOpen},
            {"isBusy", &Restaurant::isBusy},
            {"isActive", &Restaurant::isActive},
            {"permission", &Restaurant::permission},
            {"averageOrder", &Restaurant::averageOrder},
            {"usesReward", &Restaurant::usesReward},
            {"rewardCoefficient", &Restaurant::rewardCoefficient},
            {"rewardPayment", &Restaurant::rewardPayment},
            {"noMenuGap", &Restaurant::noMenuGap},
            {"menuItems", &Restaurant::menuItems},
            {"foods", &Restaurant::foods},
            {"ingredients", &Restaurant::ingredients},
            {"combos", &Restaurant::combos},
            {"customGroups", &Restaurant::customGroups}};
}

codec::Fields<User> User::StoredFields() {
    return {{"phone", &User::phone},
            {"inviterRestaurantCode", &User::inviterRestaurantCode},
            {"inviterRestaurantCityCode", &User::inviterRestaurantCityCode},
            {"commissionSpent", &User::commissionSpent},
            {"activeAddressCode", &User::activeAddressCode},
            {"addresses", &User::addresses},
            {"orderCount", &User::orderCount},
            {"ratingCount", &User::ratingCount},
            {"tasteScore", &User::tasteScore},
            {"portionScore", &User::portionScore},
            {"rewardsSpent", &User::rewardsSpent},
            {"lastSeenNotification", &User::lastSeenNotification}};
}

codec::Fields<Address> Address::StoredFields() {
    return {{"code", &Address::code},
            {"name", &Address::name},
            {"cityCode", &Address::cityCode},
            {"cityName", &Address::cityName},
            {"districtCode", &Address::districtCode},
            {"districtName", &Address::districtName},
            {"neighbourhoodCode", &Address::neighbourhoodCode},
            {"neighbourhoodName", &Address::neighbourhoodName},
            {"details", &Address::details},
            {"isActive", &Address::isActive}};
}

codec::Fields<City> City::StoredFields() {
    return {{"code", &City::code}, {"name", &City::name}, {"number", &City::number}, {"isActive", &City::isActive}};
}

codec::Fields<Comment> Comment::StoredFields() {
    return {{"code", &Comment::code},
            {"userCode", &Comment::userCode},
            {"dateTime", &Comment::dateTime},
            {"title", &Comment::title},
            {"description", &Comment::description}};
}

codec::Fields<Notification> Notification::StoredFields() {
    return {{"code", &Notification::code},
            {"dateTime", &Notification::dateTime},
            {"title", &Notification::title},
            {"description", &Notification::description},
            {"audience", &Notification::audience}};
}

codec::Fields<AddressMini> AddressMini::StoredFields() {
    return {{"code", &AddressMini::code},
            {"name", &AddressMini::name},
            {"cityName", &AddressMini::cityName},
            {"districtName", &AddressMini::districtName},
            {"neighbourhoodName", &AddressMini::neighbourhoodName},
            {"details", &AddressMini::details}};
}

codec::Fields<RestaurantMini> RestaurantMini::StoredFields() {
    return {{"code", &RestaurantMini::code}, {"name", &RestaurantMini::name}, {"landline", &RestaurantMini::landline}};
}

codec::Fields<PricedMini> PricedMini::StoredFields() {
    return {{"code", &PricedMini::code}, {"name", &PricedMini::name}, {"price", &PricedMini::price}};
}

codec::Fields<CustomMini> CustomMini::StoredFields() {
    return {{"primaryCode", &CustomMini::primaryCode},
            {"secondaryCode", &CustomMini::secondaryCode},
            {"title", &CustomMini::title},
            {"name", &CustomMini::name},
            {"price", &CustomMini::price}};
}

codec::Fields<OrderItem> OrderItem::StoredFields() {
    return {{"code", &OrderItem::code},
            {"food", &OrderItem::food},
            {"removedIngredients", &OrderItem::removedIngredients},
            {"addedIngredients", &OrderItem::addedIngredients},
            {"combo", &OrderItem::combo},
            {"customs", &OrderItem::customs}};
}

codec::Fields<Order> Order::StoredFields() {
    return {{"code", &Order::code},
            {"number", &Order::number},
            {"userCode", &Order::userCode},
            {"address", &Order::address},
            {"restaurant", &Order::restaurant},
            {"orderItems", &Order::orderItems},
            {"notes", &Order::notes},
            {"paymentMethod", &Order::paymentMethod},
            {"dateTime", &Order::dateTime},
            {"isRated", &Order::isRated},
            {"orderStatus", &Order::orderStatus},
            {"cancellationReason", &Order::cancellationReason},
            {"reward", &Order::reward},
            {"millis", &Order::millis},
            {"time", &Order::time},
            {"rewardReclaimed", &Order::rewardReclaimed},
            {"isMini", &Order::isMini}};
}

codec::Fields<BasketItem> BasketItem::StoredFields() {
    return {{"code", &BasketItem::code},
            {"foodCode", &BasketItem::foodCode},
            {"removedIngredientCodes", &BasketItem::removedIngredientCodes},
            {"addedIngredientCodes", &BasketItem::addedIngredientCodes},
            {"comboCode", &BasketItem::comboCode},
            {"customCodes", &BasketItem::customCodes}};
}

codec::Fields<Basket> Basket::StoredFields() {
    return {{"code", &Basket::code},
            {"number", &Basket::number},
            {"restaurantCode", &Basket::restaurantCode},
            {"basketItems", &Basket::basketItems},
            {"notes", &Basket::notes},
            {"paymentMethod", &Basket::paymentMethod}};
}
