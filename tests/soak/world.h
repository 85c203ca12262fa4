#pragma once

#include "app_support/app_phone.h"
#include "soak/dice.h"

namespace soak {

/// Everything that happens to the app and is not the customer's doing: the network, the restaurants and the disk.
class World {
public:
    World(AppPhone& phone, Dice& dice) : _phone(phone), _dice(dice) {}

    /// The share of the requests that meet with a mishap.
    double hostility = 0;
    /// Whether the customer has already done this, so that the world gives the rest its chance more often.
    std::function<bool(const QString& deed)> hasDone;
    /// Hears the stars that it gives the user at a restaurant of İstanbul.
    std::function<void(const QString& user, const QString& restaurant, int stars)> starsPut;

    std::optional<Mishap> MishapFor(const SentRequest& request);
    /// The chance that the world stirs between two of the customer's acts.
    double restlessness() const;
    /// While the app runs: moves an order or the time of day, or changes a restaurant or the customer's stars.
    void Stir();
    /// While the app is closed: may damage one of its files, or withdraw a neighbourhood for a while.
    void Tamper();

    /// Whether this run of the app may have been given a menu that is not the backend's.
    bool hasMangledMenu() const { return _hasMangledMenu; }

private:
    Mishap _Garble(const SentRequest& request);
    void _MoveOrder();
    void _AmendRestaurant();
    void _ChangeStars();
    void _RestoreNeighbourhood();
    void _DamageFile();
    bool _HasDone(const QString& deed) const { return !hasDone || hasDone(deed); }
    void _Note(const QString& step) const;

    AppPhone& _phone;
    Dice& _dice;
    bool _hasMangledMenu = false;
    bool _isKitchenHeld = false;
    std::optional<std::pair<QString, codec::Json>> _withdrawn; ///< a neighbourhood's path and document
    bool _wasWithdrawnRead = false;
};

} // namespace soak
