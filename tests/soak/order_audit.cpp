#include "soak/order_audit.h"

#include "local_backend/menu.h"
#include "local_backend/paths.h"
#include "screens/basket/basket_controller.h"
#include "screens/basket/receipt.h"
#include "soak/diary.h"
#include "support/wire.h"

using codec::Json;

namespace soak {

namespace {

/// A listener's request that is never answered, and its longest pause.
constexpr double CatchingUp = 100;

/// Until then the list may hold an order that the backend has yet to take.
bool IsListFinal() {
    return ViewControllerExtension::Instance && ViewControllerExtension::IsReady && Root().user &&
           !InteractibilityController::IsLocked();
}

float BackendPrice(const Order& order) {
    return local_backend::OrderPrice(codec::ToJson(order));
}

} // namespace

Mishap OrderAudit::Watch(const SentRequest& request, const std::optional<Mishap>& mishap) {
    Mishap watched = mishap.value_or(Mishap());
    if (request.summary.startsWith("get users/") && request.summary.contains("/orders/"))
        _isListSound = !mishap;
    if (request.summary != "call order")
        return watched;

    const QString orderText = codec::MemberText(codec::ParseJson(request.arguments).value(), "order");
    const Order sent = codec::FromJson<Order>(codec::ParseJson(orderText).value()).value();
    const QString shownPrice = _phone.root().GetInChildren<BasketController>(true)->receipt->price->text();
    watched.alter = [=, this, alter = watched.alter](const platform::HttpResponse& response) {
        _OnOrderReply(sent, shownPrice, response);
        return alter(response);
    };
    return watched;
}

void OrderAudit::Check() {
    if (!_misprice.isEmpty())
        _phone.Fail(_misprice);
    for (; _checkedCount < _placed.size(); ++_checkedCount)
        _CheckNew(_placed[_checkedCount]);
    if (IsListFinal())
        _CheckListed();
}

void OrderAudit::Reconcile() {
    const double end = _phone.machine.clock.seconds() + CatchingUp;
    for (QString problem; !(problem = _Disagreement()).isEmpty(); _phone.Wait(0.7))
        if (_phone.machine.clock.seconds() > end)
            _phone.Fail(problem);
}

QStringList OrderAudit::Report() {
    QStringList lines;
    for (const Placed& placed : _placed) {
        const Order order = _AtBackend(placed.order).value_or(placed.order);
        lines << QString("%1 %2₺%3 %4: %5%6")
                     .arg(order.code, placed.shownPrice, order.paymentMethod == PayByStars ? " in stars" : "",
                          order.restaurant.name, OrderStatusToReadable(order.orderStatus),
                          order.isRated ? ", rated" : "");
    }
    return lines;
}

// This runs inside a frame, where a failure would be taken for the app's own exception.
void OrderAudit::_OnOrderReply(const Order& sent, const QString& shownPrice, const platform::HttpResponse& response) {
    const QString result = wire::ResultOf(_phone.backend.settings(), response.body);
    diary::Note(_phone.machine.clock, QString("order %1 for %2₺: %3").arg(sent.code, shownPrice, result));
    if (result == "SUCCESS")
        _placed.push_back({_AtBackend(sent).value(), shownPrice});
    else if (result == "WRONG_PRICE" && !_world.hasMangledMenu())
        _misprice = QString("The backend has another price than %1₺ for order %2.").arg(shownPrice, sent.code);
}

void OrderAudit::_CheckNew(const Placed& placed) {
    const Order& order = placed.order;
    if (const QString price = FormatPrice(BackendPrice(order)); price != placed.shownPrice)
        _phone.Fail(QString("Order %1 was shown at %2₺ and costs %3₺.").arg(order.code, placed.shownPrice, price));
    for (const Placed& earlier : std::span(_placed).first(_checkedCount)) {
        const bool isUnheardOf = !earlier.isKnown && earlier.order.userCode == order.userCode &&
                                 earlier.order.address.code == order.address.code;
        const auto isInEarlier = [&](const OrderItem& line) { return FindByCode(earlier.order.orderItems, line.code); };
        if (isUnheardOf || std::ranges::any_of(order.orderItems, isInEarlier))
            _phone.Fail(QString("Order %1 doubles order %2.").arg(order.code, earlier.order.code));
    }
}

void OrderAudit::_CheckListed() {
    const QList<Order> listed = Root().orders();
    for (const Order& order : listed) {
        const auto placed = std::ranges::find(_placed, order.code, [](const Placed& one) { return one.order.code; });
        if (placed == _placed.end())
            _phone.Fail("Order " + order.code + " is lost: the app lists it, and the backend never took it.");
        if (std::ranges::count(listed, order.code, &Order::code) > 1)
            _phone.Fail("Order " + order.code + " is listed twice.");
        if (!order.isMini && order.price() != BackendPrice(placed->order))
            _phone.Fail("Order " + order.code + " has one price in the app and another in the backend.");
        placed->isKnown = true;
    }
}

QString OrderAudit::_Disagreement() {
    if (!ViewControllerExtension::Instance)
        return {};
    for (Placed& placed : _placed) {
        // The orders of a deleted account have gone with it.
        const std::optional<Order> kept = _isAtHand(placed.order) ? _AtBackend(placed.order) : std::nullopt;
        if (!kept)
            continue;
        placed.order = *kept;
        const Order* listed = FindByCode(Root().orders(), kept->code);
        if (!listed && (_isListSound || !placed.isKnown))
            return "Order " + kept->code + " is lost: the backend has it, and the app does not list it.";
        if (listed && listed->orderStatus != kept->orderStatus)
            return "Order " + kept->code + " has one status in the app and another in the backend.";
    }
    return {};
}

std::optional<Order> OrderAudit::_AtBackend(const Order& order) {
    const auto document = _phone.backend->Document(local_backend::OrderPath(order.restaurant.code, order.code));
    return document ? codec::FromJson<Order>(*document) : std::nullopt;
}

/// Whether it is of the user and the address that the app is at.
bool OrderAudit::_isAtHand(const Order& order) const {
    return Firebase().isFullComplete() && Firebase().firebaseUser->code == order.userCode &&
           Root().user->activeAddressCode == order.address.code;
}

} // namespace soak
