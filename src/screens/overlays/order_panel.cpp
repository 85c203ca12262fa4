/*
 * Shows one placed order as a receipt and offers the actions that its status allows. Show prints
 * the order and opens the view. From then on each late update looks the order up again by its
 * code: a changed status prints the whole receipt anew, an unchanged one refreshes only what moves
 * with the clock. Cancelling, completing and calling go through a question first, and late updates
 * leave the receipt alone while a status change is running.
 */
#include "screens/overlays/order_panel.h"

#include "screens/basket/basket_order_food_controller.h"
#include "screens/basket/receipt.h"
#include "screens/orders/arrival.h"

#include <QRegularExpression>

namespace {

constexpr int ComplaintLimit = 500;
constexpr float WaitingAlpha = 0.5f;

/// The digits and a leading plus: all that may reach the dialer.
QString Dialled(const QString& landline) {
    static const QRegularExpression rest("[^0-9]");
    const QString digits = QString(landline).remove(rest);
    // A plus counts only at the front: "+12 (3)" gives "+123", while "12+3" gives "123". Text
    // without digits gives an empty string, which also hides the call button.
    return !digits.isEmpty() && landline.trimmed().startsWith('+') ? '+' + digits : digits;
}

/// What became of the stars of a cancelled order, in small print.
QString ReclaimNotice(const Order& order) {
    // Payment by stars decides the wording even if rewardReclaimed is set as well, so an order
    // gets one notice at most.
    const bool isSpent = order.paymentMethod == PayByStars;
    if (!order.isCancelled() || !(isSpent || order.rewardReclaimed))
        return {};
    return "\n<size=15>" + AppStrings::Get(isSpent ? "RECLAIM_REWARDS_CANCEL" : "RECLAIM_REWARDS_RESTAURANT") +
           "</size>";
}

} // namespace

void OrderPanel::Show(const QString& orderCode) {
    _orderCode = orderCode;
    // The code must name an order in the root's list here, whereas the later lookups allow for one
    // that has gone.
    _Print(*_order());
    StartRoutine(_Show());
    receipt->scrollRect->SetNormalizedPosition(1);
}

void OrderPanel::RunAction() {
    // CheckRating stands last, so that it is reached only when input is allowed and the order
    // still exists.
    if (!InteractibilityController::AllowInput() || !_order() || Root().CheckRating(object(), RatingOrigin))
        return;
    if (_order()->orderStatus == OrderStatus::COMMUNICATING)
        _AskToSet("CANCEL_ORDER", OrderStatus::CANCELLED_BY_USER);
    else if (_order()->isCurrent())
        _AskToSet("COMPLETE_ORDER", OrderStatus::COMPLETE);
    else if (!Root().hasBasket())
        _Repeat();
    else
        Ask(this, "NEW_BASKET", [this](bool yes) {
            if (yes)
                _Repeat();
        });
}

void OrderPanel::RunCall() {
    if (!InteractibilityController::AllowInput() || !_order())
        return;
    // The number is fixed before the question is asked, so a yes does not need the order any more.
    Ask(this, "CALL", [url = "tel:" + Dialled(_order()->restaurant.landline)](bool yes) {
        if (yes)
            CurrentDevice().system.OpenUrl(url);
    });
}

void OrderPanel::RunComplain() {
    if (!InteractibilityController::AllowInput() || !_order())
        return;
    FullScreenHost& host = *Root().fullScreenController;
    // Listens before the field opens, and carries the restaurant's code along so that the order
    // need not be looked up again when the text arrives.
    host.OnTextFieldClosed.AddOnce(this, [this, restaurantCode = _order()->restaurant.code](const QString& text) {
        if (!text.trimmed().isEmpty())
            StartRoutine(_Complain(restaurantCode, text.trimmed()));
    });
    host.ShowTextField({}, AppStrings::Get("COMPLAIN"), style::Body.font, style::Body.color, ComplaintLimit);
}

void OrderPanel::OnLateUpdate() {
    // The status that the user asks for is in the order before the backend has agreed to it.
    const Order* order = view->object().activeSelf() && !_statusChange ? _order() : nullptr;
    if (!order)
        return;
    if (order->orderStatus == _orderStatus)
        return _Follow(*order);
    _Print(*order);
    if (order->isCancelled())
        receipt->scrollRect->SetNormalizedPosition(1);
}

const Order* OrderPanel::_order() const {
    return FindByCode(Root().orders(), _orderCode);
}

void OrderPanel::_Print(const Order& order) {
    // Marks this status as printed, which sends the next late updates to _Follow until it changes
    // again.
    _orderStatus = order.orderStatus;
    QStringList lines;
    // Each row's data joins two codes: item "a1" of order "b2" becomes "a1%b2".
    for (const OrderItem& line : order.orderItems)
        lines << line.code + '%' + order.code;
    // Has to come first, because the restaurant's number and the reclaim notice are appended to
    // the receipt's texts further down.
    receipt->Print(order, BasketOrderFoodController::OrderFolder + "Food", lines);

    const bool canCall = order.isCurrent() && !Dialled(order.restaurant.landline).isEmpty();
    callLine->SetEnabled(canCall);
    callButton->SetActive(canCall);
    if (canCall)
        receipt->restaurantInfo->text = receipt->restaurantInfo->text() + '\n' + order.restaurant.landline;
    receipt->notes->text = order.notes;
    receipt->notes->object().parent()->SetActive(!order.notes.isEmpty() && order.notes != DefaultBasketNote);
    receipt->PrintStars(order, "REWARDS_PAST_NEGATIVE", "REWARDS_PAST_POSITIVE");
    receipt->reward->text = receipt->reward->text() + ReclaimNotice(order);

    cancelled->SetActive(order.isCancelled());
    cancellationReason->text = QString(order.cancellationReason).replace('\n', ' ');
    cancellationReason->object().SetActive(!order.cancellationReason.isEmpty());
    const bool isNew = order.orderStatus == OrderStatus::COMMUNICATING;
    actionLabel->text = AppStrings::Get(isNew               ? "BUTTON_CANCEL"
                                        : order.isCurrent() ? "BUTTON_COMPLETE"
                                                            : "BUTTON_REPEAT");
    _Follow(order);
}

void OrderPanel::_Follow(const Order& order) {
    const double now = Firebase().now();
    const bool isOnItsWay = order.isCurrent() && order.orderStatus != OrderStatus::COMMUNICATING;
    // With an arrival estimated at 1000, an accepted order is awaited at 999: the action is
    // disabled and dimmed, and its fill shows the progress. At 1000 it no longer is, so the action
    // and the complaint both open up.
    const bool isAwaited = isOnItsWay && order.estimatedArrival() > now;

    complain->SetActive(order.isPrevious() || (isOnItsWay && !isAwaited));
    time->object().SetActive(HasEstimate(order));
    time->text = ArrivalText(order);
    action->SetEnabled(!isAwaited);
    actionBackground->color = color::Red.WithAlpha(isAwaited ? WaitingAlpha : 1);
    actionFill->fillAmount = isAwaited ? ArrivalProgress(order, now) : 0;
}

// The status is settled with the question: a yes to cancelling must not complete an order that has moved on meanwhile.
void OrderPanel::_AskToSet(const QString& question, OrderStatus status) {
    Ask(this, question, [this, status](bool yes) {
        if (yes)
            _statusChange = StartRoutine(_SetStatus(status));
    });
}

void OrderPanel::_Repeat() {
    Root().SelectRestaurantFromOrder(_orderCode);
    ForceRun();
}

Routine OrderPanel::_SetStatus(OrderStatus status) {
    const InputLock lock;
    // The restaurant may have accepted the order while the question was open.
    if (const Order* order = _order();
        status == OrderStatus::CANCELLED_BY_USER && order && order->orderStatus != OrderStatus::COMMUNICATING) {
        Toast("NOT_CANCELLABLE");
        co_return;
    }
    BackendCall call;
    co_await call.Run(&FirebaseController::SetOrderStatus, _orderCode, status);
    // After a failure the panel stays open, and once this routine is over the late updates show
    // whatever status the order then has.
    if (!call.failed())
        co_await _Hide();
}

// Takes no input lock of its own, unlike _SetStatus. Both strings are taken by value, as they must
// outlast the listener that starts the routine.
Routine OrderPanel::_Complain(QString restaurantCode, QString complaint) {
    BackendCall call;
    co_await call.Run(&FirebaseController::Complain, _orderCode, restaurantCode, complaint);
    if (!call.failed())
        Toast("COMPLAINT");
}
