/*
 * Fetches documents and copies their content into the app state, the user or the gateway's own
 * fields. Simple reads go through _Read, whose callback both checks the document and stores it,
 * and whose return value becomes the outcome. Reads that must tell a fault from an absent
 * document, or that need a further step, use _Operate directly. Order matters: cities have to be
 * loaded before districts and districts before neighbourhoods, since each is filed under an entry
 * from the step before. In the same way GetRestaurant updates a restaurant already listed, and
 * GetOrder an order the user already holds.
 */
#include "engine/scene/scene.h"
#include "gateway/document_forms.h"
#include "gateway/firebase_controller.h"
#include "gateway/operation.h"
#include "model/codes.h"
#include "model/sorting.h"
#include "orvane/utilities/converter.h"

#include <algorithm>

using cloud::Snapshot;
using engine::Routine;

namespace {

// The content of the app data document, with the values a field has until it is read. AppData also
// walks the list of stored fields to check that each is present, so a field added here becomes
// required in the document.
struct AppValues {
    bool lock = false;
    int android = 0;
    QString notification;
    QString customBanner;

    static codec::Fields<AppValues> StoredFields() {
        return {{"lock", &AppValues::lock},
                {"android", &AppValues::android},
                {"notification", &AppValues::notification},
                {"customBanner", &AppValues::customBanner}};
    }
};

// Gives nullopt for a document that does not exist or cannot be read. The code is taken from the
// document's id after parsing, so it replaces any code found in the data.
template <class Record>
std::optional<Record> RecordOf(const Snapshot& document) {
    auto record = document.exists ? codec::FromJson<Record>(document.data) : std::nullopt;
    if (record)
        record->code = document.id;
    return record;
}

/// The records of a map document that has to exist.
template <class Record>
std::optional<QList<Record>> EntriesOf(const Snapshot& document) {
    return document.exists ? RecordsOf<Record>(document.data) : std::nullopt;
}

// Sorts by the rules of the device's culture, because the order of letters differs between
// languages. A list that cannot be read is passed on as nullopt, so the caller can fail without
// storing.
template <class Place>
std::optional<QList<Place>> PlacesByName(const Snapshot& document, const char* key) {
    auto places = PlacesOf<Place>(codec::Member(document.data, key));
    if (places)
        SortByName(*places, engine::CurrentDevice().profile.culture);
    return places;
}

// The path alternates collection and document: city "C1" and restaurant "R1" give
// restaurants/C1/restaurants/R1. Callers append to it to reach documents below the restaurant.
cloud::DocumentPath RestaurantPath(const QString& cityCode, const QString& restaurantCode) {
    return {"restaurants", cityCode, "restaurants", restaurantCode};
}

} // namespace

// `take` decides the outcome by what it returns, so it has to judge the content itself and store
// only what it accepts. It runs after this method has returned and must not hold references to the
// caller's locals.
Routine FirebaseController::_Read(QString resultCode, Shape shape, cloud::DocumentPath path, Take take, Caller caller) {
    const auto request = [=, this](const Operation& operation) {
        _client.documents().Get(path, operation.Taking(take));
    };
    return _Operate(resultCode, shape, request, caller);
}

Routine FirebaseController::AppData(QString resultCode) {
    return _Read(resultCode, {.fakeWait = true}, {"caches", "appdata"}, [this](const Snapshot& document) {
        const auto values = codec::FromJson<AppValues>(document.data);
        // Requires each field by name. Otherwise a document without "lock" could pass for one that
        // says false, which is the default.
        const auto isPresent = [&](const codec::Field<AppValues>& field) { return document.data.contains(field.name); };
        if (!values || !std::ranges::all_of(AppValues::StoredFields(), isPresent))
            return false;
        firebaseLock = values->lock;
        firebaseVersion = values->android;
        firebaseNotification = values->notification;
        firebaseCustomBanner = values->customBanner;
        return true;
    });
}

Routine FirebaseController::Notifications(QString resultCode) {
    return _Read(resultCode, {.fakeWait = true}, {"caches", "notifications"}, [this](const Snapshot& document) {
        const auto all = EntriesOf<Notification>(document);
        if (!all)
            return false;
        notifications = *all;
        // The document is shared between audiences; the other one's entries are dropped here,
        // before sorting.
        notifications.removeIf([](const Notification& one) { return one.audience == Notification::OtherAudience; });
        SortNewestFirst(notifications);
        return true;
    });
}

Routine FirebaseController::GetCities(QString resultCode) {
    return _Read(resultCode, {}, {"caches", "cities"}, [this](const Snapshot& document) {
        auto cities = EntriesOf<City>(document);
        if (!cities)
            return false;
        // A stable sort, so cities with equal numbers keep the order they had in the document.
        std::ranges::stable_sort(*cities, {}, &City::number);
        state().cities = *cities;
        return true;
    });
}

Routine FirebaseController::GetDistricts(QString resultCode, QString cityCode) {
    return _Read(resultCode, {}, {"cities", cityCode}, [=, this](const Snapshot& document) {
        const auto districts = PlacesByName<District>(document, "districts");
        // Needs GetCities first: without cities there is nowhere to put the districts and the read
        // fails.
        if (!districts || state().cities.isEmpty())
            return false;
        if (City* city = FindByCode(state().cities, cityCode))
            city->districts = *districts;
        return true;
    });
}

Routine FirebaseController::GetNeighbourhoods(QString resultCode, QString cityCode, QString districtCode) {
    return _Read(resultCode, {}, {"cities", cityCode, "districts", districtCode}, [=, this](const Snapshot& document) {
        const auto neighbourhoods = PlacesByName<Neighbourhood>(document, "neighbourhoods");
        City* city = FindByCode(state().cities, cityCode);
        // The city and its districts must be loaded already, or the read fails and nothing is
        // stored.
        if (!neighbourhoods || !city || city->districts.isEmpty())
            return false;
        if (District* district = FindByCode(city->districts, districtCode))
            district->neighbourhoods = *neighbourhoods;
        return true;
    });
}

Routine FirebaseController::VerifyNeighbourhood(QString resultCode, QString neighbourhoodCode) {
    return _Operate(resultCode, {}, [=, this](const Operation& operation) {
        // Sees faults as well as documents, because the three outcomes differ: a fault ends with
        // FAULTED, an existing document succeeds, and an absent one ends with NEEDS_CORRECTION. A
        // broken connection is thus not mistaken for a neighbourhood that no longer exists.
        const auto answered = [operation](const cloud::Result<Snapshot>& read) {
            if (read.isFaulted())
                operation.End(false, FAULTED);
            else
                read.value().exists ? operation.End(true) : operation.End(false, NEEDS_CORRECTION);
        };
        _client.documents().Get({"neighbourhoods", neighbourhoodCode}, operation.Finally<Snapshot>(answered));
    });
}

Routine FirebaseController::GetRestaurants(QString resultCode, QString neighbourhoodCode) {
    return _Read(resultCode, {}, {"neighbourhoods", neighbourhoodCode}, [=, this](const Snapshot& document) {
        auto restaurants = EntriesOf<Restaurant>(document);
        if (!restaurants)
            return false;
        // Has to run before the list is copied into the state, or the stored restaurants would
        // lack what it builds.
        std::ranges::for_each(*restaurants, &Restaurant::BuildSearch);
        state().restaurants = *restaurants;
        // Records which neighbourhood the list belongs to. The pictures collected for the former
        // list are cleared with it.
        state().loadedNeighbourhoodCode = neighbourhoodCode;
        state().logos.clear();
        state().banners.clear();
        return true;
    });
}

// Reads two documents in turn, the restaurant and then its "secret/data", and fills the listed
// restaurant only when both exist.
Routine FirebaseController::GetRestaurant(QString resultCode, QString cityCode, QString restaurantCode) {
    return _Operate(resultCode, {}, [=, this](const Operation& operation) {
        const cloud::DocumentPath path = RestaurantPath(cityCode, restaurantCode);
        const auto readSecret = [=, this](const Snapshot& document) {
            const auto fresh = RecordOf<Restaurant>(document);
            // The operation must be ended here, since the second read, which would otherwise end
            // it, is not started.
            if (!fresh)
                return operation.End(false);
            // Holds `fresh` by value because the second answer comes after this callback has
            // finished. The listed restaurant is looked up only then, as the list may have been
            // replaced in between.
            const auto take = [this, fresh](const Snapshot& secret) {
                Restaurant* listed = FindByCode(state().restaurants, fresh->code);
                if (listed && secret.exists)
                    listed->Fill(*fresh);
                return listed != nullptr;
            };
            _client.documents().Get(path + cloud::DocumentPath{"secret", "data"}, operation.Taking(take));
        };
        _client.documents().Get(path, operation.Then<Snapshot>(readSecret));
    });
}

Routine FirebaseController::GetInviterRestaurant(QString resultCode, QString cityCode, QString restaurantCode) {
    return _Read(resultCode, {}, RestaurantPath(cityCode, restaurantCode), [this](const Snapshot& document) {
        const auto restaurant = RecordOf<Restaurant>(document);
        if (restaurant)
            ChangeUser([&](User& user) { user.inviterRestaurant = restaurant; });
        return restaurant.has_value();
    });
}

Routine FirebaseController::GetComments(QString resultCode, QString cityCode, QString restaurantCode,
                                        QString foodCode) {
    const QString year = Kestrelworks::Orvane::Converter::MillisToDateTime(now()).toString("yyyy");
    // Comments are kept in one document per food and year, so food "F1" in 2024 is read from
    // "F1_2024". Earlier years are not read.
    const auto path = RestaurantPath(cityCode, restaurantCode) + cloud::DocumentPath{"comments", foodCode + '_' + year};
    return _Read(resultCode, {}, path, [this](const Snapshot& document) {
        // The leading colons are needed: inside this class, plain Comment names the method that
        // sends a comment.
        auto comments = EntriesOf<::Comment>(document);
        // An absent document is no failure, since a food may have no comments yet this year. One
        // that exists but cannot be read is.
        if (!comments)
            return !document.exists;
        for (::Comment& comment : *comments)
            comment.userCode = comment.code;
        SortNewestFirst(*comments);
        state().comments = *comments;
        return true;
    });
}

Routine FirebaseController::GetRewards(QString resultCode, QString cityCode) {
    return _Operate(resultCode, {}, [=, this](const Operation& operation) {
        const auto take = operation.Taking([=, this](const Snapshot& document) {
            auto rewards = RewardsOf(document.data);
            // An absent document can still count as success, but the stars already held are then
            // left alone.
            if (rewards && document.exists) {
                SortByCount(*rewards);
                ChangeUser([&](User& user) { user.allRewards[cityCode] = *rewards; });
            }
            return rewards.has_value();
        });
        // Runs for a faulted read too, so listening starts whatever the outcome. The read is taken
        // first because ListenRewards compares new stars with those held: with 3 already stored, a
        // first snapshot of 3 is no rise, but against an empty list it would be announced as one.
        const auto answered = [=, this](const cloud::Result<Snapshot>& read) {
            take(read);
            ListenRewards(cityCode);
        };
        _client.documents().Get(_UserPath({"rewards", cityCode}), operation.Finally<Snapshot>(answered));
    });
}

Routine FirebaseController::GetOrders(QString resultCode, QString addressCode) {
    return _Read(resultCode, {}, _UserPath({"orders", addressCode}), [=, this](const Snapshot& document) {
        const auto orders = SummariesOf(document.data, addressCode);
        // Replaces the user's whole list with the orders of this one address. Unreadable data
        // leaves the old list in place.
        if (orders)
            ChangeUser([&](User& user) { user.orders = *orders; });
        return orders.has_value();
    });
}

Routine FirebaseController::GetOrder(QString resultCode, QString restaurantCode, QString orderCode) {
    return _Read(resultCode, {}, {"partners", restaurantCode, "orders", orderCode},
                 [=, this](const Snapshot& document) {
                     const auto order = RecordOf<Order>(document);
                     // The order must already be in the user's list, because the document read
                     // here is only merged into it, never added.
                     if (!order || !FindByCode(state().orders(), orderCode))
                         return false;
                     ChangeUser([&](User& user) { Order::Maxify(user.orders, *order); });
                     return true;
                 });
}

Routine FirebaseController::GetHistory(QString resultCode) {
    // Cleared before the read, so that counts from an earlier load do not remain if the read
    // fails.
    ChangeUser([](User& user) { user.history.clear(); });
    const auto take = [this](const Snapshot& document) {
        for (const auto& entry : document.data.items()) {
            // The first entry that is no count ends the loop. If the second of three is
            // unreadable, only the first is stored, and the read still succeeds.
            const auto count = CountOf(entry.value());
            if (!count)
                break;
            ChangeUser([&](User& user) { user.history[QString::fromStdString(entry.key())] = *count; });
        }
        return true;
    };
    co_await _Read(resultCode, {}, _UserPath({"other", "history"}), take);
}

Routine FirebaseController::GetBlocked(QString resultCode) {
    ChangeUser([](User& user) { user.blocked.clear(); });
    const auto take = [this](const Snapshot& document) {
        // An absent or unreadable list leaves `blocked` empty, as it was cleared above, and still
        // counts as success.
        if (const auto blocked = codec::FromJson<QStringList>(codec::Member(document.data, "all")))
            ChangeUser([&](User& user) { user.blocked = *blocked; });
        return true;
    };
    co_await _Read(resultCode, {}, _UserPath({"other", "blocked"}), take);
}
