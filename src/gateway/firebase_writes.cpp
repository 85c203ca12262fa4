/*
 * Changes the user in memory and commits the matching document merges, and keeps the listeners
 * that bring backend changes back to the user. Most writes pass _Write a callback that edits the
 * user and returns the merges describing the edit. SaveAddresses goes further and reads the
 * document back when the outcome of its write is unclear. Listeners are held in member
 * registrations; some stop themselves when their work is done, and StopListeners ends them all.
 */
#include "gateway/document_forms.h"
#include "gateway/firebase_controller.h"
#include "gateway/operation.h"
#include "model/codes.h"
#include "orvane/input_lock.h"

using cloud::Snapshot;
using cloud::Write;
using engine::Routine;
using Kestrelworks::Orvane::InputLock;

namespace {

using Writes = std::optional<std::vector<Write>>;

// Takes only the named fields, so that a merge does not write the user's other fields.
codec::Json FieldsOf(const User& user, std::initializer_list<const char*> keys) {
    return codec::Pick(codec::ToJson(user), keys);
}

// Serves both the write in _SaveAddresses and the comparison after it, so the check covers the
// same fields that were sent.
codec::Json AddressesOf(const User& user) {
    return FieldsOf(user, {"activeAddressCode", "addresses"});
}

/// The restaurants at which `fresh` has more stars than `held`.
QStringList RisenCodes(const QList<Rewards>& held, const QList<Rewards>& fresh) {
    QStringList codes;
    // With A at 2 and B at 5 held, and A at 3, B at 5, C at 1 and D at 0 fresh, the result is A
    // and C. A restaurant not held before needs at least one star to count.
    for (const Rewards& stars : fresh) {
        const Rewards* before = FindByCode(held, stars.code);
        if (stars.count >= 1 && (!before || before->count < stars.count))
            codes << stars.code;
    }
    return codes;
}

// Restaurants that are held but absent from `fresh` stay as they are. Sorting waits until the loop
// is over, when the counts are final.
void MergeRewards(QList<Rewards>& held, const QList<Rewards>& fresh) {
    for (const Rewards& stars : fresh) {
        if (Rewards* before = FindByCode(held, stars.code))
            *before = stars;
        else
            held << stars;
    }
    SortByCount(held);
}

// Copies only what changes while an order is under way. The rest of the user's copy, such as its
// items and whether it is rated, is kept.
void TakeProgress(Order& order, const Order& fresh) {
    order.orderStatus = fresh.orderStatus;
    order.millis = fresh.millis;
    order.time = fresh.time;
    order.cancellationReason = fresh.cancellationReason;
    order.rewardReclaimed = fresh.rewardReclaimed;
}

} // namespace

// Works like _CallOptimistically, but commits documents instead of calling a function. A `change`
// that returns nullopt ends the operation as failed with nothing sent, so it should do so before
// its first edit.
Routine FirebaseController::_Write(QString resultCode, UserChange<std::vector<Write>> change, Caller caller) {
    const auto request = [=, this](const Operation& operation) {
        const Writes writes = state().user ? change(*state().user) : std::nullopt;
        writes ? _client.documents().Commit(*writes, operation.Written()) : operation.End(false);
    };
    return _Operate(resultCode, {.isOptimistic = true}, request, caller);
}

Routine FirebaseController::UpdateAddresses(QString resultCode, QString districtCode, QString districtName,
                                            QString neighbourhoodCode, QString neighbourhoodName) {
    return _Write(resultCode, [=, this](User& user) -> Writes {
        Address* address = FindByCode(user.addresses, user.activeAddressCode);
        if (!address)
            return std::nullopt;
        address->Update(districtCode, districtName, neighbourhoodCode, neighbourhoodName);
        // Built after the update, so the merge carries the new address.
        return std::vector{Write::Merge(_UserPath(), FieldsOf(user, {"addresses"}))};
    });
}

Routine FirebaseController::SaveAddresses(QString resultCode, QString name, QString details) {
    return _SeeThrough(_SaveAddresses(resultCode, name, details));
}

Routine FirebaseController::_SaveAddresses(QString resultCode, QString name, QString details) {
    const InputLock lock;
    // Shared, because _Write keeps its own copy of the callback; through the pointer this routine
    // sees what that copy stored. It stays empty if no write was prepared.
    const auto sent = std::make_shared<std::optional<User>>(); // as it was written
    const QString write = GenerateResult();
    co_await _Write(write, [=, this](User& user) -> Writes {
        Address* address = FindByCode(user.addresses, user.activeAddressCode);
        if (!address)
            return std::nullopt;
        address->Fill(name, details);
        // Gives the city an empty list of stars to match the rewards document written below,
        // without touching stars already held. The copy of the user is taken after this, so it
        // includes the new entry.
        if (!user.allRewards.contains(address->cityCode))
            user.allRewards.insert(address->cityCode, {});
        *sent = user;
        return std::vector{Write::Merge(_UserPath(), AddressesOf(user)),
                           Write::Merge(_UserPath({"rewards", address->cityCode}), codec::Json::object())};
    });
    // Reports at once if the write succeeded, failed with a status above zero, or was never
    // prepared. Only a failure with no such status leaves open whether the data was stored.
    if (GetResultState(write) || GetResultStatus(write) > 0 || !*sent)
        co_return SetResult(resultCode, GetResultState(write), GetResultData(write));

    // The connection broke or the reply was garbled, perhaps after the backend had stored it all.
    const auto isStored = std::make_shared<bool>(false);
    const QString check = GenerateResult();
    // Answers two questions separately. `isStored` tells whether the document holds the addresses
    // that were sent, while the read's own success tells whether that could be determined: an
    // absent document is a clear no, an unreadable one is no answer.
    co_await _Read(check, {}, _UserPath(), [isStored, sent](const Snapshot& document) {
        const auto stored = codec::FromJson<User>(document.data);
        *isStored = document.exists && stored && AddressesOf(*stored) == AddressesOf(**sent);
        return !document.exists || stored;
    });
    // It remains unknown whether the addresses were stored, so the customer gets a text of its own
    // instead of the first error.
    if (!GetResultState(check))
        co_return SetResult(resultCode, false, TextOf("ADDRESS_UNKNOWN"));
    // Sets the addresses to those found stored, whatever the failed write left on the user. Only
    // cities without an entry get an empty list, so stars that have arrived since are kept.
    if (*isStored)
        ChangeUser([&](User& user) {
            user.addresses = (*sent)->addresses;
            user.activeAddressCode = (*sent)->activeAddressCode;
            for (const QString& city : (*sent)->allRewards.keys())
                if (!user.allRewards.contains(city))
                    user.allRewards.insert(city, {});
        });
    SetResult(resultCode, *isStored, GetResultData(write));
}

Routine FirebaseController::SetActiveAddressCode(QString resultCode, QString code) {
    return _Write(resultCode, [=, this](User& user) -> Writes {
        user.activeAddressCode = code;
        return std::vector{Write::Merge(_UserPath(), FieldsOf(user, {"activeAddressCode"}))};
    });
}

Routine FirebaseController::SetRating(QString resultCode, QString orderCode, float tasteScore, float portionScore) {
    return _Write(resultCode, [=, this](User& user) -> Writes {
        Order* order = FindByCode(user.orders, orderCode);
        if (!order)
            return std::nullopt;
        // Comes before the merges are built, because the first of them reads the scores back from
        // the user.
        user.SetScore(tasteScore, portionScore);
        order->isRated = true;

        const QString& partner = order->restaurant.code;
        const codec::Json rated = {{"isRated", true}};
        const codec::Json scores = {{"tasteScore", codec::JsonFloat(tasteScore)},
                                    {"portionScore", codec::JsonFloat(portionScore)}};
        // One commit keeps four places in step: the user's own scores, the partner's scores under
        // this user's code, and the rated mark on both the user's and the partner's record of the
        // order.
        return std::vector{
            Write::Merge(_UserPath(), FieldsOf(user, {"tasteScore", "portionScore", "ratingCount"})),
            Write::Merge({"partners", partner, "secret", "scores"}, {{_userCode().toStdString(), scores}}),
            Write::Merge(_UserPath({"orders", order->address.code}), {{orderCode.toStdString(), rated}}),
            Write::Merge({"partners", partner, "orders", orderCode}, rated)};
    });
}

Routine FirebaseController::SetLastSeenNotification(QString resultCode) {
    // Uses _Operate directly because nothing on the user changes in memory.
    return _Operate(resultCode, {.fakeWait = true}, [this](const Operation& operation) {
        _client.documents().Merge(_UserPath({"secret", "data"}), {{"lastSeenNotification", now()}},
                                  operation.Written());
    });
}

void FirebaseController::ListenRewards(const QString& cityCode) {
    const auto changed = [=, this](const Snapshot& document) {
        const auto fresh = RewardsOf(document.data);
        if (!document.exists || !fresh || !state().user)
            return;
        // Must be worked out before the merge below; afterwards held and fresh counts are equal
        // and no rise would be found.
        const QStringList risen = RisenCodes(state().user->allRewards.value(cityCode), *fresh);
        ChangeUser([&](User& user) { MergeRewards(user.allRewards[cityCode], *fresh); });
        // Announced after the merge, so handlers that look at the user find the new stars.
        for (const QString& restaurantCode : risen)
            OnStarsRose.Invoke(restaurantCode);
        OnRewardsChanged.Invoke();
    };
    _listenerRegistrationStaticA = _client.documents().Listen(_UserPath({"rewards", cityCode}), changed);
}

void FirebaseController::ListenBasket(const QString& restaurantCode, const QString& orderCode) {
    const auto changed = [=, this](const Snapshot& document) {
        const auto fresh = codec::FromJson<Order>(document.data);
        // Ignores snapshots of an order the user no longer holds, as well as absent or unreadable
        // ones.
        if (!document.exists || !fresh || !FindByCode(state().orders(), orderCode))
            return;
        ChangeUser([&](User& user) {
            if (Order* order = FindByCode(user.orders, orderCode))
                TakeProgress(*order, *fresh);
        });
        // An order that has become a previous one needs no more watching, so the listener ends
        // itself after storing the last progress.
        if (fresh->isPrevious())
            _listenerRegistrationDynamicA.Stop();
    };
    _listenerRegistrationDynamicA =
        _client.documents().Listen({"partners", restaurantCode, "orders", orderCode}, changed);
}

void FirebaseController::ListenRewardsSpent() {
    _listenerRegistrationDynamicB = _client.documents().Listen(_UserPath(), [this](const Snapshot& document) {
        const auto fresh = codec::FromJson<User>(document.data);
        if (!document.exists || !fresh || !state().user)
            return;
        ChangeUser([&](User& user) { user.rewardsSpent = fresh->rewardsSpent; });
        // Tested on the updated user. Without a current order this is the last snapshot taken, and
        // the event below still fires for it.
        if (!state().user->currentOrder())
            _listenerRegistrationDynamicB.Stop();
        OnRewardsSpentChanged.Invoke();
    });
}

void FirebaseController::ListenOrders(const QString& addressCode) {
    const auto changed = [=, this](const Snapshot& document) {
        // Only the first snapshot is wanted, so the listener stops before handling it.
        _ordersRegistration.Stop();
        ChangeUser([&](User& user) {
            // Adds only orders not yet held, and only while this address is still the active one,
            // since the customer may have switched while waiting. Each goes to the front, so new
            // orders X and Y end up as Y, X and then the older ones. Unreadable data adds nothing.
            for (const Order& order : SummariesOf(document.data, addressCode).value_or(QList<Order>()))
                if (user.activeAddressCode == addressCode && !FindByCode(user.orders, order.code))
                    user.orders.prepend(order);
        });
    };
    _ordersRegistration = _client.documents().Listen(_UserPath({"orders", addressCode}), changed);
}

// Stops each registration without asking whether it still runs; three of the four may already have
// ended themselves.
void FirebaseController::StopListeners() {
    _ordersRegistration.Stop();
    _listenerRegistrationStaticA.Stop();
    _listenerRegistrationDynamicA.Stop();
    _listenerRegistrationDynamicB.Stop();
}
