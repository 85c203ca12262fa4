#include "soak/said.h"

#include "local_backend/kitchen.h"
#include "local_backend/paths.h"
#include "model/money.h"
#include "soak/diary.h"
#include "support/wire.h"
#include "widgets/notification_controller.h"

using codec::Json;
using Status = local_backend::OrderStatus;

namespace soak {

namespace {

QString Text(const QString& code) {
    return AppStrings::Get(code);
}

/// The code of the text that tells the user of the backend's refusal of `function`. Of the functions that the customer
/// calls to order, to verify a number or to redeem an invitation, a refusal is told in the app's text for the
/// backend's reason, where it has one; every other refusal is a failure, which trying again may mend.
QString RefusalCode(const QString& function, const Json& arguments, const QString& result) {
    static const QSet<QString> Explained{"order", "startVerification", "finishVerification", "QR"};
    // The app's texts for reasons that the backend names otherwise.
    static const std::map<QString, QString> Renamed{
        {"NOT_ON_MENU", "OFF_MENU"}, {"WRONG_CHOICES", "OFF_MENU"}, {"ORDER_IN_PROGRESS", "ORDER_IN_PROGRESS_1"}};
    if (function == "orderStatus" && result == "WRONG_STATUS" && arguments.is_object() &&
        arguments.value("orderStatus", -1) == int(Status::CANCELLED_BY_USER))
        return "NOT_CANCELLABLE";
    const QString code = Renamed.contains(result) ? Renamed.at(result) : result;
    return Explained.contains(function) && !Text(code).isEmpty() ? code : "OOPS_ERROR";
}

/// Whether the text tells of a refusal: a failure, or a reason that the backend or the app's own rule gives.
bool IsRefusal(const QString& text) {
    static const QSet<QString> Texts = [] {
        QSet<QString> texts;
        for (const QString code :
             {"OOPS_ERROR", "NOT_CANCELLABLE", "WRONG_NEIGHBOURHOOD", "OFF_MENU", "CLOSED", "ORDER_IN_PROGRESS_1",
              "INSUFFICIENT_PRICE", "OVER_PRICE", "INSUFFICIENT_REWARDS", "TOO_MANY_CANCELLATIONS", "WRONG_PHONE",
              "WRONG_VERIFICATION_DATETIME_A", "WRONG_VERIFICATION_COUNTER_A", "WRONG_VERIFICATION_DATETIME_B",
              "WRONG_VERIFICATION_COUNTER_B", "WRONG_VERIFICATION_CODE", "WRONG_QR_CODE", "WRONG_QR_DATETIME",
              "WRONG_QR_COUNTER"})
            texts << Text(code);
        return texts;
    }();
    return Texts.contains(text);
}

/// The functions whose failure the app tells, and whose success some of its messages say.
bool IsTold(const QString& function) {
    static const QSet<QString> Told{
        "order", "orderStatus", "comment", "complain", "startVerification", "finishVerification", "QR"};
    return Told.contains(function);
}

} // namespace

Mishap Said::Watch(const SentRequest& request, bool isCalm, Mishap watched) {
    if (!request.summary.startsWith("call "))
        return watched;
    const QString function = request.summary.mid(5);
    const Json arguments = codec::ParseJson(request.arguments).value_or(Json());
    if (function == "order")
        _CheckOrderSent(arguments);
    if (function == "delete" && Firebase().firebaseUser)
        _deletedUser = Firebase().firebaseUser->code;
    if (!IsTold(function))
        return watched;
    // A reply that outlives the run of the app that asked is heard by nobody.
    watched.alter = [=, this, run = _runs, alter = watched.alter](const platform::HttpResponse& response) {
        const std::optional<platform::HttpResponse> given = alter(response);
        if (given && run == _runs)
            _Hear(function, arguments, isCalm, *given);
        return given;
    };
    return watched;
}

void Said::OnLaunch() {
    ++_runs;
    _owed.reset();
    _lastResults.clear();
    _shown.clear();
    _followedPath.clear();
    _owedAtRest = 0;
    _lastAllowed = -1;
    _lastFrame = _now();
}

void Said::Check() {
    const double elapsed = _now() - std::exchange(_lastFrame, _now());
    if (!_fault.isEmpty())
        _phone.Fail(_fault);
    if (!ViewControllerExtension::Instance || !NotificationController::SimpleTimedNotificationController)
        return;
    const NotificationController& toast = *NotificationController::SimpleTimedNotificationController;
    const QString shown = toast.state ? toast.text->text() : QString();
    // A message that shows already is not shown again, but only given again, when the same one is owed.
    if (_owed && shown == _owed->text) {
        _Count(QString("%1 refused for %2 told").arg(_owed->function, _owed->result));
        _owed.reset();
    }
    if (shown != _shown && !shown.isEmpty())
        _OnShown(shown);
    _shown = shown;
    // An order that its announcement ends is no longer followed once the frame is over.
    const Order* followed = Root().user ? Root().order() : nullptr;
    _followedPath = followed ? local_backend::OrderPath(followed->restaurant.code, followed->code) : QString();
    const bool isAtRest = !InteractibilityController::IsLocked();
    if (isAtRest && ViewControllerExtension::IsReady && Root().user && _GateRefusals().isEmpty())
        _lastAllowed = _now();
    if (!_owed || !isAtRest || toast.state)
        return;
    _owedAtRest += elapsed;
    if (_owedAtRest > SecondsAtRestToSayIt)
        _FailUnsaid();
}

QString Said::Report() const {
    QStringList counts;
    for (const auto& [what, count] : _counts)
        counts << QString("%1 %2").arg(what).arg(count);
    return "said: " + (counts.isEmpty() ? QString("nothing held to what happened") : counts.join(", "));
}

void Said::_FailUnsaid() const {
    _phone.Fail(
        QString("The backend refused %1 for %2, and the app has not said so.").arg(_owed->function, _owed->result));
}

// This runs inside a frame, where a failure would be taken for the app's own exception.
void Said::_Hear(const QString& function, const Json& arguments, bool isCalm, const platform::HttpResponse& response) {
    const QString result = response.status == 200 ? wire::ResultOf(_phone.backend.settings(), response.body) : "";
    _lastResults[function] = result;
    if (function == "order")
        _orderHeardAt = _now();
    if (!isCalm || result.isEmpty() || result == "SUCCESS")
        return;
    _owed = Owed{function, result, Text(RefusalCode(function, arguments, result))};
    _owedAtRest = 0;
}

void Said::_OnShown(const QString& text) {
    diary::Note(_phone.machine.clock, "the app says: " + text);
    if (_owed && IsRefusal(text) && _owedAtRest > 0)
        _FailUnsaid();
    if (_owed && IsRefusal(text))
        _phone.Fail(QString("The app says \"%1\" where the backend refused %2 for %3, which it words \"%4\".")
                        .arg(text, _owed->function, _owed->result, _owed->text));
    for (const auto& [code, function, what] :
         {std::tuple{"COMMENT", "comment", "comment"}, std::tuple{"COMPLAINT", "complain", "complaint"}}) {
        if (text != Text(code))
            continue;
        if (_lastResults[function] != "SUCCESS")
            _phone.Fail(QString("The app thanks the user for a %1 that the backend has not taken.").arg(what));
        _Count(QString("%1s thanked for").arg(what));
    }
    if (text == Text("DELETE_COMPLETE")) {
        if (_deletedUser.isEmpty() || _phone.backend->AccountIds().contains(_deletedUser))
            _phone.Fail("The app says that the account is deleted, and the backend still has it.");
        _Count("deletions said");
    }
    if (text == Text("ORDER_FOUND")) {
        if (_lastOrderPath.isEmpty() || !_phone.backend->Document(_lastOrderPath))
            _phone.Fail("The app says that the order reached the restaurant, and the backend has not got it.");
        _Count("orders found");
    }
    _CheckStatus(text);
    _CheckGateSaid(text);
}

/// A refusal of the basket that the app's rule gives is given when that rule holds the basket back, unless it is the
/// backend's, which may know of a change that the app has yet to hear of.
void Said::_CheckGateSaid(const QString& text) {
    const QString heard = _lastResults["order"];
    if (_now() - _orderHeardAt < SecondsToTell && text == Text(RefusalCode("order", {}, heard)))
        return;
    static const std::vector<std::pair<QString, QString>> Reasons{
        {"INSUFFICIENT_PRICE", "it is below the least"},
        {"OVER_PRICE", "it is over the most"},
        {"INSUFFICIENT_REWARDS", "its stars do not pay for it"},
    };
    for (const auto& [code, reason] : Reasons) {
        if (text != Text(code))
            continue;
        if (const QStringList refusals = _GateRefusals(); !refusals.contains(reason))
            _phone.Fail(QString("The app says \"%1\" of a basket that its rule holds back for: %2.")
                            .arg(text, refusals.isEmpty() ? "nothing" : refusals.join(", ")));
        _Count("baskets refused as the rule says");
    }
}

/// An announced status is one that the followed order has reached at the backend. One that the app has heard, and
/// the backend has left since, is the reference's to judge, for the backend moves no ended order on.
void Said::_CheckStatus(const QString& text) {
    static const std::vector<std::pair<QString, std::set<Status>>> Reached{
        {"PREPARING",
         {Status::PREPARING, Status::TRANSFERRING, Status::DELIVERING, Status::COMPLETE,
          Status::CANCELLED_BY_RESTAURANT, Status::CANCELLED_BY_SYSTEM}},
        {"TRANSFERRING",
         {Status::TRANSFERRING, Status::DELIVERING, Status::COMPLETE, Status::CANCELLED_BY_RESTAURANT,
          Status::CANCELLED_BY_SYSTEM}},
        {"COMPLETE", {Status::COMPLETE}},
        {"CANCELLED_BY_USER", {Status::CANCELLED_BY_USER}},
        {"CANCELLED_BY_RESTAURANT", {Status::CANCELLED_BY_RESTAURANT}},
    };
    for (const auto& [code, statuses] : Reached) {
        if (!text.startsWith(Text(code)) || (code != "CANCELLED_BY_RESTAURANT" && text != Text(code)))
            continue;
        const auto held = _followedPath.isEmpty() ? std::nullopt : _phone.backend->Document(_followedPath);
        if (!held)
            return; // gone with its account
        const Status status = local_backend::StatusOf(*held);
        const Order* heard = Root().user ? FindByCode(Root().orders(), _followedPath.section('/', -1)) : nullptr;
        const bool isHeard = heard && statuses.contains(Status(heard->orderStatus));
        if (!statuses.contains(status) && !isHeard)
            _phone.Fail(QString("The app says \"%1\" of order %2, which is %3 at the backend.")
                            .arg(text, _followedPath.section('/', -1), OrderStatusToReadable(OrderStatus(status))));
        _Count("statuses said");
        return;
    }
}

// This runs inside a frame, where a failure would be taken for the app's own exception.
void Said::_CheckOrderSent(const Json& arguments) {
    const Json order = codec::ParseJson(codec::MemberText(arguments, "order")).value_or(Json());
    const QString code = codec::MemberText(order, "code");
    _lastOrderPath = local_backend::OrderPath(codec::MemberText(order["restaurant"], "code"), code);
    const QString refusals = _GateRefusals(code).join(", ");
    if (!refusals.isEmpty() && _now() - _lastAllowed > SecondsToSend && _fault.isEmpty())
        _fault = QString("The app sends order %1, which its own rule holds back: %2.").arg(code, refusals);
    else
        _Count("orders sent as the rule allows");
}

QStringList Said::_GateRefusals(const QString& sentCode) const {
    const ViewControllerExtension& root = Root();
    if (!Firebase().isFullComplete())
        return {"the user is not registered and verified"};
    const Restaurant* restaurant = root.basketRestaurant();
    if (!root.basket || !restaurant || !restaurant->isActive)
        return {"its restaurant takes no orders here"};
    QStringList refusals;
    if (!restaurant->isOpen_Real(Firebase().now()))
        refusals << "its restaurant is closed";
    if (root.user->blocked.contains(restaurant->code))
        refusals << "its restaurant has blocked the user";
    if (!root.activeAddress() || !root.activeAddress()->isFull())
        refusals << "its address is not complete";
    if (!root.user->isQRCodeComplete())
        refusals << "the user has redeemed no invitation";
    const auto isOther = [&](const Order& one) { return one.isCurrent() && one.code != sentCode; };
    if (std::ranges::any_of(root.orders(), isOther))
        refusals << "another order is under way";
    const float price = root.basket->price(*restaurant);
    if (Kurus(price) < Kurus(restaurant->minimumOrder()))
        refusals << "it is below the least";
    if (Kurus(price) > Kurus(restaurant->maximumOrder()))
        refusals << "it is over the most";
    if (root.basket->paymentMethod == PayByStars && restaurant->reward(*root.user) < StarsToPay(price))
        refusals << "its stars do not pay for it";
    return refusals;
}

} // namespace soak
