#pragma once

#include "codec/fields.h"
#include "engine/resources/sprite.h"
#include "model/address.h"
#include "model/order.h"
#include "model/restaurant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

/// An account of the authentication service. Its code and e-mail are the user's.
struct Account {
    QString code;
    QString email;
    bool isAnonymous = true;
};

/// The user's stars at one restaurant.
struct Rewards {
    QString code;
    int count = 0;
};

struct User {
    QString phone; ///< empty until verified
    QString inviterRestaurantCode;
    QString inviterRestaurantCityCode;
    float commissionSpent = 0;
    QString activeAddressCode;
    QList<Address> addresses;
    int orderCount = 0;
    int ratingCount = 0;
    float tasteScore = 0;
    float portionScore = 0;
    int rewardsSpent = 0;
    double lastSeenNotification = 0;

    // Loaded from documents of their own, and not stored with the user.
    std::optional<Restaurant> inviterRestaurant;
    engine::Sprite inviterRestaurantLogo;
    QMap<QString, QList<Rewards>> allRewards; ///< by city code
    QList<Order> orders;                      ///< of the active address
    QMap<QString, int> history;               ///< how often each food was ordered
    QStringList blocked;                      ///< the restaurants that have blocked the user

    const Address* activeAddress() const;
    /// In the city of the active address.
    QList<Rewards> rewards() const;
    /// Registered: signed in, and not anonymously.
    static bool isComplete(const std::optional<Account>& account) { return account && !account->isAnonymous; }
    bool isPhoneComplete() const { return !phone.isEmpty(); }
    bool isQRCodeComplete() const { return !inviterRestaurantCode.isEmpty(); }
    bool isFullComplete(const std::optional<Account>& account) const {
        return isComplete(account) && isPhoneComplete();
    }
    bool hasAddress() const;
    bool hasRatings() const { return ratingCount > 0; }
    /// The first order that is under way, or null.
    const Order* currentOrder() const;

    /// The address becomes the active one, and those that were never made full go.
    void AddAddress(Address address);
    /// Folds one rating into the averages.
    void SetScore(float taste, float portion);
    /// The stored fields that the user's own document holds.
    codec::Json UserToDictionary() const;

    static codec::Fields<User> StoredFields();
};
