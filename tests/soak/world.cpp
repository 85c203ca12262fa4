#include "soak/world.h"

#include "app_support/basket_steps.h"
#include "local_backend/paths.h"
#include "model/money.h"
#include "platform/files.h"
#include "soak/diary.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

using codec::Json;

namespace soak {

namespace {

/// No request outlives the pause between two runs of the app. A reply may take any time.
constexpr double LongestRequestDelay = 8;

void CollectLeaves(Json& json, std::vector<Json*>& leaves) {
    if (!json.is_structured())
        return leaves.push_back(&json);
    for (Json& member : json)
        CollectLeaves(member, leaves);
}

/// Still JSON, with one value wrong.
QByteArray Mangled(const QByteArray& text, Dice dice) {
    std::optional<Json> json = codec::ParseJson(text);
    std::vector<Json*> leaves;
    if (json)
        CollectLeaves(*json, leaves);
    if (leaves.empty())
        return text;
    *dice.Pick(leaves) = dice.Pick<Json>({nullptr, "", "-1", "0", "99999999999", "<b>?", -1, 0, 1e30, true, false});
    return codec::WriteJson(*json);
}

QString OneOfIstanbul(Dice& dice) {
    return dice.Pick({small::Kozbasi, small::Nuri, small::Tencere});
}

} // namespace

std::optional<Mishap> World::MishapFor(const SentRequest& request) {
    // Its district still lists it, so it must be back before it can be picked again.
    if (_wasWithdrawnRead)
        _RestoreNeighbourhood();
    _wasWithdrawnRead = _withdrawn && request.summary == "get " + _withdrawn->first;

    // The listeners send most of the requests, and the rare ones matter more.
    static const QRegularExpression Rare("^(call |get users/.*/orders/)");
    if (!_dice.Chance(request.summary.contains(Rare) ? 1 - std::pow(1 - hostility, 3) : hostility))
        return std::nullopt;
    const double requestDelay = _dice.Between(0, LongestRequestDelay);
    const double replyDelay = _dice.Pick({0.3, 2.0, 9.9, 10.5, 12.0, 25.0, 59.0});
    const auto [name, mishap] = _dice.Pick<std::pair<QString, Mishap>>({
        {"delay", Mishap::Delay(requestDelay)},
        {QString("delay by %1 s the reply to").arg(replyDelay), Mishap::DelayReply(replyDelay)},
        {"fail", Mishap::Fail(_dice.Pick({0, 0, 401, 403, 429, 500, 503}))},
        {"fail the reply to", Mishap::FailReply(_dice.Pick({0, 502}))},
        {"garble the reply to", _Garble(request)},
        _dice.Chance(0.5) ? std::pair{"drop", Mishap::Drop()} : std::pair{"drop the reply to", Mishap::DropReply()},
    });
    _hasMangledMenu |= name.startsWith("garble") && request.summary.startsWith("get restaurants");
    // The backend draws its accounts' codes by itself.
    static const QRegularExpression Account(R"(users/\w+|\bpartners/.*|phones/.*)");
    _Note("network: " + name + ' ' + QString(request.summary).replace(Account, "…"));
    return mishap;
}

Mishap World::_Garble(const SentRequest& request) {
    // A believable lie about the customer's own data would make any app wrong, so only the catalogue is mangled.
    static const QRegularExpression Catalogue("^get (caches|cities|neighbourhoods|restaurants)/");
    if (request.summary.contains(Catalogue) && _dice.Chance(0.6)) {
        return {.alter = [dice = Dice(_dice.Below(1 << 30))](platform::HttpResponse response) {
            response.body = Mangled(response.body, dice);
            return response;
        }};
    }
    if (_dice.Chance(0.5))
        return Mishap::Garble();
    return {.alter = Mishap::Reply(_dice.Pick({"", "null", "[]", "{}", "[{}]", "<html>Oturum açın</html>"})).alter};
}

double World::restlessness() const {
    // An accepted order moves on by itself within a minute or two, and the kitchen is to fall behind it first.
    const Order* current = ViewControllerExtension::Instance && Root().user ? Root().user->currentOrder() : nullptr;
    const bool isOrderAwaited = current && current->orderStatus != OrderStatus::COMMUNICATING;
    if (isOrderAwaited && !_isKitchenHeld && !_HasDone("completed"))
        return 0.08;
    // Stars are given while there is a basket that they may pay for.
    const bool hasBasket = ViewControllerExtension::Instance && Root().basketRestaurant();
    return !_HasDone("stars") && hasBasket ? 0.04 : 0.015;
}

void World::Stir() {
    if (!ViewControllerExtension::Instance || !Root().user)
        return;
    if (_dice.Chance(0.05)) {
        _Note("the phone sleeps for hours");
        _phone.machine.clock.startMillis += _dice.Between(1, 30) * 3'600'000;
        return;
    }
    // Before an order is placed, not only once it is on its way.
    if (!_HasDone("stars") && Root().basketRestaurant() && Firebase().isFullComplete() && _dice.Chance(0.6))
        return _ChangeStars();
    // A kitchen that falls behind its estimate lets the customer say that an accepted order has come.
    const Order* current = Root().user->currentOrder();
    const bool isOrderAwaited = current && current->orderStatus != OrderStatus::COMMUNICATING;
    if (_isKitchenHeld ? _dice.Chance(0.15) : isOrderAwaited && _dice.Chance(_HasDone("completed") ? 0.4 : 0.8)) {
        _isKitchenHeld = !_isKitchenHeld;
        _Note(_isKitchenHeld ? "kitchen: fall an hour behind" : "kitchen: catch up");
        _phone.backend->HoldKitchen(_isKitchenHeld);
        if (_isKitchenHeld)
            _phone.machine.clock.startMillis += _dice.Between(40, 90) * 60'000;
        return;
    }
    if (current && _dice.Chance(0.5))
        return _isKitchenHeld ? void() : _MoveOrder();
    if (_dice.Chance(0.35))
        return _AmendRestaurant();
    if (Firebase().isFullComplete())
        _ChangeStars();
}

void World::_ChangeStars() {
    _Note("stars: change");
    // Often where the customer is about to order, or stars would seldom pay for anything.
    const Restaurant* basket = Root().basketRestaurant();
    const bool isSought = !_HasDone("stars");
    const QString restaurant = basket && _dice.Chance(isSought ? 0.9 : 0.6) ? basket->code : OneOfIstanbul(_dice);
    // Enough for the basket as it stands, or a little too few.
    const int fitting = basket ? StarsToPay(Root().basket->price(*basket)) : 900;
    const int stars =
        isSought ? _dice.Pick({40, fitting - 1, fitting, 5000}) : _dice.Pick({0, 40, fitting, 5000, 5000});
    _phone.PutStars(Firebase().firebaseUser->code, restaurant, stars);
    if (starsPut)
        starsPut(Firebase().firebaseUser->code, restaurant, stars);
}

void World::Tamper() {
    _hasMangledMenu = false;
    _RestoreNeighbourhood();
    if (_dice.Chance(0.1)) {
        const QString path = "neighbourhoods/" + _dice.Pick({small::Caferaga, small::Goztepe});
        _Note("withdraw " + path);
        _withdrawn.emplace(path, _phone.backend->Document(path).value());
        _phone.backend->DeleteDocument(path);
    }
    for (int files = _dice.Pick({0, 0, 1, 3}); files > 0; --files)
        _DamageFile();
}

void World::_MoveOrder() {
    const Order* order = Root().user->currentOrder();
    const auto kept =
        order ? _phone.backend->Document(local_backend::OrderPath(order->restaurant.code, order->code)) : std::nullopt;
    if (!kept || codec::FromJson<Order>(*kept)->isPrevious())
        return;
    using enum local_backend::OrderStatus;
    // Stars paid for an order are to be given back when it is cancelled.
    const auto status =
        order->paymentMethod == PayByStars
            ? _dice.Pick({COMPLETE, CANCELLED_BY_RESTAURANT, CANCELLED_BY_SYSTEM})
            : _dice.Pick({DELIVERING, COMPLETE, COMPLETE, CANCELLED_BY_RESTAURANT, CANCELLED_BY_SYSTEM});
    _Note(QString("kitchen: move %1 to status %2").arg(order->code).arg(int(status)));
    _phone.backend->MoveOrder(order->code, status, _dice.Pick({"", "Malzeme\nkalmadı. <b>"}));
}

void World::_AmendRestaurant() {
    // The app is not to blame for a price that changes while its menu is up.
    const bool mayReprice = !Root().menuController && !_phone.isBusy();
    AmendRestaurant(_phone, OneOfIstanbul(_dice), [&](Json& restaurant) {
        restaurant["isOpen"] = _dice.Chance(0.9);
        restaurant["isBusy"] = _dice.Chance(0.2);
        for (const char* list : {"foods", "ingredients", "combos"}) {
            for (Json& entry : restaurant[list]) {
                entry["isActive"] = _dice.Chance(0.93);
                if (mayReprice && _dice.Chance(0.3))
                    entry["price"] = entry.value("price", 0.0) + _dice.Pick({0.1, 0.35, 7.99});
            }
        }
        _Note("restaurant: change " + codec::MemberText(restaurant, "name"));
    });
}

void World::_RestoreNeighbourhood() {
    if (const auto withdrawn = std::exchange(_withdrawn, {}))
        _phone.backend->PutDocument(withdrawn->first, withdrawn->second);
    _wasWithdrawnRead = false;
}

void World::_DamageFile() {
    const QDir folder(_phone.machine.profile.persistentDataPath);
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty())
        return;
    const QString name = _dice.Pick(names);
    _Note("disk: damage " + name);
    QByteArray bytes = platform::ReadFile(folder.filePath(name)).value_or("");
    const auto middle = qsizetype(double(bytes.size()) * _dice.Between(0, 1));
    if (_dice.Chance(0.3))
        bytes.truncate(middle);
    else if (name.endsWith(".json"))
        bytes = Mangled(bytes, Dice(_dice.Below(1 << 30)));
    else
        bytes.replace(middle, 32, QByteArray(32, '\xA5'));
    platform::ReplaceFile(folder.filePath(name), bytes);
}

void World::_Note(const QString& step) const {
    diary::Note(_phone.machine.clock, step);
}

} // namespace soak
