/*
 * Copies out of an address, a restaurant or a chosen custom element the few values that an order
 * keeps. The colour is the exception: it is not stored but looked up by code in the list passed
 * in.
 */
#include "model/minis.h"

#include "model/address.h"
#include "model/codes.h"
#include "model/restaurant.h"

namespace {

constexpr auto UnlistedColor = engine::Color::Rgb(0xC8CACB);

} // namespace

AddressMini::AddressMini(const Address& address)
    : code(address.code), name(address.name), cityName(address.cityName), districtName(address.districtName),
      neighbourhoodName(address.neighbourhoodName), details(address.details) {}

RestaurantMini::RestaurantMini(const Restaurant& restaurant)
    : code(restaurant.code), name(restaurant.name), landline(restaurant.landline) {}

engine::Color RestaurantMini::color(const QList<Restaurant>& restaurants) const {
    const Restaurant* listed = FindByCode(restaurants, code);
    // `color_Full` sets the alpha to 1, so a listed restaurant's colour is opaque whatever alpha
    // it stores.
    return listed ? listed->color_Full() : UnlistedColor;
}

CustomMini::CustomMini(const CustomGroup& customGroup, const CustomElement& customElement)
    : primaryCode(customElement.code), secondaryCode(customGroup.code), title(customGroup.name),
      name(customElement.name), price(customElement.price) {}
