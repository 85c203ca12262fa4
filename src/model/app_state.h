#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "model/basket.h"
#include "model/places.h"
#include "model/posts.h"
#include "model/restaurant.h"
#include "model/user.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// Everything that the app has loaded or the user has chosen. A list is empty until it is loaded.
/// The user and the lists are replaced whole, so nothing keeps what a look-up gave across a wait.
class AppState {
public:
    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    engine::Event<> OnActiveAddressChanged;
    engine::Event<> OnTagChanged;
    engine::Event<> OnSearchChanged;
    engine::Event<> OnBasketChanged;
    engine::Event<> OnIntercept;
    engine::Event<> OnPush;
    engine::Event<> OnPop;

    std::optional<User> user;
    QList<City> cities;
    QList<Restaurant> restaurants;   ///< ranked by the active tag
    QString loadedNeighbourhoodCode; ///< whose list `restaurants` is
    QStringList tags;
    QList<Comment> comments;
    std::optional<Basket> basket;
    QString orderCode;                                    ///< the order being followed
    OrderStatus orderStatus = OrderStatus::COMMUNICATING; ///< its last announced status

    QString selectedCityCode;
    QString selectedDistrictCode;
    QString selectedNeighbourhoodCode;
    QString correctedDistrictCode;
    QString correctedDistrictName;
    QString correctedNeighbourhoodCode;
    QString correctedNeighbourhoodName;
    QString activeTag;
    QString activeSearch;
    QString selectedRestaurantCode;
    QString selectedFoodCode;

    QHash<QString, engine::Sprite> logos; ///< by restaurant code, like `banners`
    QHash<QString, engine::Sprite> banners;
    bool previousBasketNotification = false;
    bool addressCorrection = false;

    // Look-ups. A missing step gives null, or an empty list.
    const QList<Address>& addresses() const;
    const Address* activeAddress() const;
    QList<Rewards> rewards() const;
    const QList<Order>& orders() const;
    const Order* order() const;
    const QList<BasketItem>& basketItems() const;
    bool hasBasket() const { return !basketItems().isEmpty(); }
    const Restaurant* basketRestaurant() const;
    const City* selectedCity() const;
    const District* selectedDistrict() const;
    const Neighbourhood* selectedNeighbourhood() const;
    const Restaurant* selectedRestaurant() const;
    const Food* selectedFood() const;
    const QList<MenuItem>& menuItems() const;
    const QList<Food>& foods() const;
    const QList<Ingredient>& ingredients() const;
    const QList<Combo>& combos() const;
    const QList<CustomGroup>& customGroups() const;

    void Tag(QString tag);
    void Search(const QString& value);

    /// The views that are still setting themselves up: each holds a `WaitShare`.
    int waitCounter() const { return _waitCounter; }
    /// The loading barrier: ends when no view is left that is setting itself up.
    engine::Routine WaitForViews() const;

    /// For those that may outlive this state: it reads as null once the state is gone.
    std::weak_ptr<AppState> handle() const { return _handle; }

protected:
    /// Starts the tag strip afresh for a new list of restaurants. It raises no event.
    void _LoadTags();

private:
    friend class WaitShare;

    void _RunTags();
    void _ReduceWaitCounter();

    int _waitCounter = 0;
    std::shared_ptr<AppState> _handle{this, [](AppState*) {}};
};

/// One view's share of `waitCounter`, counted from now. It is given back once, at the latest when the view's routine
/// ends or is stopped, so nobody waits for a view that cannot run.
class WaitShare {
public:
    explicit WaitShare(AppState& state) : _state(state.handle()) { ++state._waitCounter; }
    WaitShare(const WaitShare&) = delete;
    WaitShare& operator=(const WaitShare&) = delete;
    ~WaitShare() { Release(); }

    void Release();

private:
    std::weak_ptr<AppState> _state;
};
