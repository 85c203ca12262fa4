#pragma once

#include "codec/fields.h"
#include "model/menu.h"
#include "model/order.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Settings;
}

struct User;

inline const QString DefaultBasketNote = "Restorana iletmek istediğiniz notları buraya girebilirsiniz.";

/// How a basket line names a custom choice.
QString CustomCode(const QString& elementCode, const QString& groupCode);

/// One unit of a food. It holds only codes, and is read against the menu of the basket's own restaurant.
struct BasketItem {
    BasketItem() = default;
    /// A new line, with a fresh code.
    BasketItem(QString foodCode, QStringList removedIngredientCodes, QStringList addedIngredientCodes,
               QString comboCode, QStringList customCodes);
    /// A new line with the choices of one that was ordered before.
    explicit BasketItem(const OrderItem& orderItem);

    QString code;
    QString foodCode;
    QStringList removedIngredientCodes;
    QStringList addedIngredientCodes;
    QString comboCode; ///< empty for none
    QStringList customCodes;

    const Food* food(const Restaurant& restaurant) const;
    QList<Ingredient> removedIngredients(const Restaurant& restaurant) const;
    QList<Ingredient> addedIngredients(const Restaurant& restaurant) const;
    const Combo* combo(const Restaurant& restaurant) const;
    QList<CustomMini> customs(const Restaurant& restaurant) const;
    float price(const Restaurant& restaurant) const;

    bool operator==(const BasketItem&) const = default;
    static codec::Fields<BasketItem> StoredFields();
};

/// Lives on the device alone. Each change that takes the settings is saved there.
struct Basket {
    static constexpr auto Setting = "Basket";
    static constexpr auto RestaurantSetting = "BasketRestaurant";

    Basket() = default;
    /// A new basket, with a fresh code and the user's next order number.
    Basket(const User& user, QString restaurantCode);

    QString code;
    int number = 0;
    QString restaurantCode;
    QList<BasketItem> basketItems;
    QString notes = DefaultBasketNote;
    int paymentMethod = PayByCash;

    const Restaurant* restaurant(const QList<Restaurant>& restaurants) const;
    float price(const Restaurant& restaurant) const;
    // Both for the total as it is shown.
    /// The stars that it earns.
    int reward(const Restaurant& restaurant) const;
    /// The lira missing to the next reward step.
    int nextReward(const Restaurant& restaurant) const;

    void AddBasketItem(BasketItem basketItem, platform::Settings& settings);
    void UpdateBasketItem(const BasketItem& oldBasketItem, BasketItem newBasketItem, platform::Settings& settings);
    void RemoveBasketItem(const BasketItem& basketItem, platform::Settings& settings);
    void Notes(QString value, platform::Settings& settings);
    void PaymentMethod(int value, platform::Settings& settings);
    /// Drops the lines and the choices that the menu no longer offers, and tells whether there were any.
    bool Prune(const Restaurant& restaurant);

    void Save(platform::Settings& settings) const;
    /// None when no basket is stored, or it cannot be read.
    static std::optional<Basket> Stored(const platform::Settings& settings);
    static void DeleteStored(platform::Settings& settings);

    static codec::Fields<Basket> StoredFields();
};
