#pragma once

#include "codec/fields.h"
#include "model/minis.h"

#include <QList>
#include <QString>

#include <optional>

struct Basket;
struct BasketItem;

enum class OrderStatus {
    COMMUNICATING,
    PREPARING,
    TRANSFERRING,
    DELIVERING,
    COMPLETE,
    CANCELLED_BY_RESTAURANT,
    CANCELLED_BY_USER,
    CANCELLED_BY_SYSTEM
};

/// Empty for a number that names no status.
QString OrderStatusToReadable(OrderStatus orderStatus);

inline constexpr int PayByCash = 0;
inline constexpr int PayByCard = 1;
inline constexpr int PayByStars = 2;

inline constexpr double DeliveryTime = 30 * 60 * 1000;
inline const QString DefaultCancellationReason = "Kullanıcı tarafından iptal edildi.";

struct OrderItem {
    OrderItem() = default;
    OrderItem(const BasketItem& basketItem, const Restaurant& restaurant);

    QString code;
    FoodMini food;
    QList<IngredientMini> removedIngredients;
    QList<IngredientMini> addedIngredients;
    std::optional<ComboMini> combo;
    QList<CustomMini> customs;

    float price() const;

    static codec::Fields<OrderItem> StoredFields();
};

/// Times are milliseconds; moments count from 1970 (UTC) by the server's clock.
struct Order {
    Order() = default;
    /// `source` is the basket's own restaurant, with its menu loaded.
    Order(const Basket& basket, const Restaurant& source, const Address& destination, QString userCode, double now);

    QString code;
    int number = 0;
    QString userCode;
    AddressMini address;
    RestaurantMini restaurant;
    QList<OrderItem> orderItems;
    QString notes;
    int paymentMethod = PayByCash;
    double dateTime = 0;
    bool isRated = false;
    OrderStatus orderStatus = OrderStatus::COMMUNICATING;
    QString cancellationReason;
    int reward = 0;
    double millis = -1; ///< the moment from which the arrival is counted; -1 until the backend sets it
    double time = 0;    ///< to prepare
    bool rewardReclaimed = false;
    bool isMini = false; ///< only the summary is loaded

    bool isCancelled() const;
    bool isCurrent() const { return !isPrevious(); }
    bool isPrevious() const { return orderStatus == OrderStatus::COMPLETE || isCancelled(); }
    bool needsRating(double now) const;
    float price() const;
    double estimatedArrival() const { return millis + time + DeliveryTime; }

    /// The summary that the order list of an address keeps.
    codec::Json Minify() const;
    /// Puts the full order in the place of the summary with its code, and the list in date order.
    static void Maxify(QList<Order>& orders, Order order);

    static codec::Fields<Order> StoredFields();
};
