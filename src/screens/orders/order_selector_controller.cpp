/*
 * Shows one order as a row and opens it on a press. SetSelf writes what stays fixed, and late
 * updates renew the status and the bar while the order is live and its tab is open. The row keeps
 * only the order's code, and looks the order up whenever it needs it.
 */
#include "screens/orders/order_selector_controller.h"

#include "screens/orders/arrival.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

QString StatusText(const Order& order) {
    const QString readable = CultureInfo_EN.toUpper(OrderStatusToReadable(order.orderStatus));
    // With an estimate, the arrival time stands in smaller letters above the status.
    return HasEstimate(order) ? "<size=20>" + ArrivalText(order) + "</size>\n" + readable : readable;
}

} // namespace

void OrderSelectorController::SetSelf(const QString& data) {
    _code = data;
    const Order& order = *_order();
    // Read once, so a row whose order ends later is still updated and shows the final status.
    _isLive = order.isCurrent();
    const Color colour = order.restaurant.color(Root().restaurants);
    background->color = colour;
    receiptCode->text = order.code;
    restaurant->text = CultureInfo_EN.toUpper(order.restaurant.name);
    // A summary knows its address by the code alone.
    const Address* destination = FindByCode(Root().addresses(), order.address.code);
    address->text = CultureInfo_EN.toUpper(order.isMini && destination ? destination->name : order.address.name);
    SetTextColours(colour, {receiptCode, status, restaurant, address, separator});
    // Gold would be lost on a light row.
    filler->color = ContrastColour(colour) == White ? color::Gold : color::Ink;
    _ShowProgress(order);
    ShowLogo(*logo, order.restaurant.code);
}

void OrderSelectorController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void OrderSelectorController::ForceRun() {
    if (_order())
        StartRoutine(_Run());
}

void OrderSelectorController::OnLateUpdate() {
    if (!_isLive || NavBarController::Instance->code() != OrdersTab)
        return;
    if (const Order* order = _order())
        _ShowProgress(*order);
}

// Null once the list no longer has the order, so a result should not be kept across a wait.
const Order* OrderSelectorController::_order() const {
    return FindByCode(Root().orders(), _code);
}

void OrderSelectorController::_ShowProgress(const Order& order) {
    status->text = StatusText(order);
    filler->fillAmount = ArrivalProgress(order, Firebase().now());
    extra->SetActive(order.isCurrent());
}

Routine OrderSelectorController::_Run() {
    // Lives as long as the coroutine, so it spans the wait for the backend and ends on either way
    // out.
    const InputLock lock;
    // A summary is fetched in full before it is opened. If that fails, nothing opens.
    if (_order()->isMini) {
        BackendCall call;
        co_await call.Run(&FirebaseController::GetOrder, _order()->restaurant.code, _code);
        if (call.failed())
            co_return;
    }
    Root().fullScreenController->ShowOrder(_code);
}
