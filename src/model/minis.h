#pragma once

#include "codec/fields.h"
#include "engine/scene/color.h"

#include <QList>
#include <QString>

// The frozen copies that an order carries, so that it reads the same whatever the restaurant changes later.

struct Address;
struct CustomElement;
struct CustomGroup;
struct Restaurant;

struct AddressMini {
    AddressMini() = default;
    explicit AddressMini(const Address& address);

    QString code;
    QString name;
    QString cityName;
    QString districtName;
    QString neighbourhoodName;
    QString details;

    static codec::Fields<AddressMini> StoredFields();
};

struct RestaurantMini {
    RestaurantMini() = default;
    explicit RestaurantMini(const Restaurant& restaurant);

    QString code;
    QString name;
    QString landline;

    /// Grey when the restaurant is not among those listed.
    engine::Color color(const QList<Restaurant>& restaurants) const;

    static codec::Fields<RestaurantMini> StoredFields();
};

struct PricedMini {
    QString code;
    QString name;
    float price = 0;

    template <class Priced>
    static PricedMini Of(const Priced& priced) {
        return {priced.code, priced.name, priced.price};
    }

    static codec::Fields<PricedMini> StoredFields();
};

using FoodMini = PricedMini;
using IngredientMini = PricedMini;
using ComboMini = PricedMini;

struct CustomMini {
    CustomMini() = default;
    CustomMini(const CustomGroup& customGroup, const CustomElement& customElement);

    QString primaryCode;   ///< the element's
    QString secondaryCode; ///< the group's
    QString title;         ///< the group's name
    QString name;
    float price = 0;

    static codec::Fields<CustomMini> StoredFields();
};
