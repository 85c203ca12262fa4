/*
 * Sends the customer's requests to named backend functions and turns each encrypted reply into a
 * result under the caller's result code. Requests that wait for the answer before touching the
 * user go through _Call; those that edit the user first and send what the edit returns go through
 * _CallOptimistically. Both end in _Send, which encrypts, calls, decrypts and chooses between
 * success, refusal and plain failure. Deleting the account adds a second step, a lookup that
 * settles what a failed call left open.
 */
#include "codec/aes_controller.h"
#include "codec/hashes.h"
#include "gateway/firebase_controller.h"
#include "gateway/operation.h"
#include "model/codes.h"
#include "orvane/input_lock.h"
#include "orvane/utilities/logger.h"

#include <algorithm>

using codec::AESController;
using codec::Json;
using engine::Routine;
using Kestrelworks::Orvane::InputLock;

namespace {

// True for a basket with at least one line when each line's food is still found in this
// restaurant. The emptiness test is needed because all_of is true for an empty range.
bool CanBeOrdered(const Basket& basket, const Restaurant& restaurant) {
    const auto hasFood = [&](const BasketItem& line) { return line.food(restaurant) != nullptr; };
    return !basket.basketItems.isEmpty() && std::ranges::all_of(basket.basketItems, hasFood);
}

// Gives an empty text when the state holds no user, so callers need no test of their own before
// using it.
QString PhoneOf(const AppState& state) {
    return state.user ? state.user->phone : QString();
}

} // namespace

// `refusals` maps the backend's result word to the code handed to Refuse. `take` runs only after
// "SUCCESS" and has the last word: if it returns false, the operation fails although the backend
// succeeded. Without a `take`, "SUCCESS" is enough.
void FirebaseController::_Send(const Operation& operation, const QString& function, const Json& arguments,
                               const Refusals& refusals, const std::function<bool(const Json&)>& take) {
    // Captures copies, because the answer arrives after _Send has returned and its reference
    // parameters may be gone.
    const auto answered = [=, this](const QString& envelope) {
        // A reply that cannot be decrypted or parsed falls back to an empty value instead of
        // leaving early, so that the operation is still ended below.
        const QString text = AESController::Decrypt(envelope, settings().passPhrase).value_or(QString());
        const Json reply = codec::ParseJson(text).value_or(Json());
        const QString result = codec::MemberText(reply, "result");
        // Listed words are tested first and keep their own code; an unlisted one ends as a failure
        // without a code. With the table in CompleteBasket, "NOT_ON_MENU" is refused as
        // "OFF_MENU".
        if (refusals.contains(result))
            operation.Refuse(refusals.value(result));
        else
            operation.End(result == "SUCCESS" && (!take || take(reply)));
    };
    // The request is encrypted with the same pass phrase that decrypts the reply, so both ends
    // have to share it.
    _client.functions().Call(function, AESController::Encrypt(codec::JsonText(arguments), settings().passPhrase),
                             operation.Then<QString>(answered));
}

Routine FirebaseController::_Call(QString resultCode, QString function, Json arguments, QStringList knownFailures,
                                  std::function<bool(const Json&)> take, Caller caller) {
    Refusals refusals;
    // Each known failure is mapped to itself, so the caller gets the backend's own word:
    // "WRONG_PHONE" stays "WRONG_PHONE".
    for (const QString& refusal : knownFailures)
        refusals.insert(refusal, refusal);
    const auto request = [=, this](const Operation& operation) {
        _Send(operation, function, arguments, refusals, take);
    };
    return _Operate(resultCode, {.isFunction = true}, request, caller);
}

Routine FirebaseController::_CallOptimistically(QString resultCode, QString function, UserChange<Json> change,
                                                Refusals refusals, Caller caller) {
    // `change` runs on the live user when the request starts; it makes the edit and returns the
    // arguments that describe it. If there is no user, or `change` returns nullopt, nothing is
    // sent and the operation ends as failed.
    const auto request = [=, this](const Operation& operation) {
        const std::optional<Json> arguments = state().user ? change(*state().user) : std::nullopt;
        arguments ? _Send(operation, function, *arguments, refusals) : operation.End(false);
    };
    return _Operate(resultCode, {.isFunction = true, .isOptimistic = true}, request, caller);
}

// Nothing is stored here on success. The phone number reaches the user only through
// FinishVerification.
Routine FirebaseController::StartVerification(QString resultCode, QString phone) {
    return _Call(resultCode, "startVerification", {{"phone", phone}},
                 {"WRONG_VERIFICATION_DATETIME_A", "WRONG_VERIFICATION_COUNTER_A", "WRONG_PHONE"});
}

Routine FirebaseController::FinishVerification(QString resultCode, QString phone, QString code) {
    // The number stored is the one the backend returns, not the one typed in. A "SUCCESS" without
    // a number therefore counts as a failure and leaves the user as it was.
    const auto take = [this](const Json& reply) {
        const QString verified = codec::MemberText(reply, "phone");
        if (!verified.isEmpty())
            ChangeUser([&](User& user) { user.phone = verified; });
        return !verified.isEmpty();
    };
    // The key is made with the same function and salt as in _Delete, so the same number gives the
    // same key in both calls.
    return _Call(
        resultCode, "finishVerification",
        {{"phone", phone}, {"sha256", codec::PhoneKey(phone, settings().phoneSalt)}, {"code", code}},
        {"WRONG_VERIFICATION_DATETIME_B", "WRONG_VERIFICATION_COUNTER_B", "WRONG_VERIFICATION_CODE", "WRONG_PHONE"},
        take);
}

Routine FirebaseController::SetInviterRestaurant(QString resultCode, QString batchCode, QString partnerCode,
                                                 QString invitationCode) {
    const auto take = [this](const Json& reply) {
        const QString restaurantCode = codec::MemberText(reply, "inviterRestaurantCode");
        const QString cityCode = codec::MemberText(reply, "inviterRestaurantCityCode");
        // Both codes are required before either is stored, so this step never leaves the user with
        // a restaurant but no city to find it in.
        if (restaurantCode.isEmpty() || cityCode.isEmpty())
            return false;
        ChangeUser([&](User& user) {
            user.inviterRestaurantCode = restaurantCode;
            user.inviterRestaurantCityCode = cityCode;
        });
        return true;
    };
    return _Call(resultCode, "QR",
                 {{"batchCode", batchCode}, {"partnerCode", partnerCode}, {"invitationCode", invitationCode}},
                 {"WRONG_QR_CODE", "WRONG_QR_DATETIME", "WRONG_QR_COUNTER"}, take);
}

Routine FirebaseController::CompleteBasket(QString resultCode) {
    // What changed since the menu, the stars or the orders were read, and what the day's cancellations hold back:
    // trying again cannot help, so the customer is told.
    static const Refusals Told{{"NOT_ON_MENU", "OFF_MENU"},
                               {"WRONG_CHOICES", "OFF_MENU"},
                               {"CLOSED", "CLOSED"},
                               {"ORDER_IN_PROGRESS", "ORDER_IN_PROGRESS_1"},
                               {"INSUFFICIENT_PRICE", "INSUFFICIENT_PRICE"},
                               {"OVER_PRICE", "OVER_PRICE"},
                               {"INSUFFICIENT_REWARDS", "INSUFFICIENT_REWARDS"},
                               {"TOO_MANY_CANCELLATIONS", "TOO_MANY_CANCELLATIONS"}};
    const auto change = [this](User& user) -> std::optional<Json> {
        const Restaurant* restaurant = state().basketRestaurant();
        const Address* address = user.activeAddress();
        // Leaves before the first edit, so a basket that cannot be ordered changes nothing on the
        // user and sends nothing.
        if (!restaurant || !address || !CanBeOrdered(*state().basket, *restaurant))
            return std::nullopt;

        const Order order(*state().basket, *restaurant, *address, _userCode(), now());
        // Raised before the arguments are built, so the number sent already includes this order: a
        // customer with 4 orders sends 5.
        ++user.orderCount;
        user.orders << order;
        // Counts lines, so two lines with the same food raise its count by 2. A food without an
        // entry starts from zero.
        for (const OrderItem& line : order.orderItems)
            ++user.history[line.food.code];

        // The order travels as a JSON text inside the arguments, not as a nested object, and so
        // does its short form. The text is made once, so what is printed is exactly what is sent.
        const QString orderText = codec::JsonText(codec::ToJson(order));
        if (Kestrelworks::Orvane::Logger::IsOn()) {
            Print(order.userCode);
            Print(orderText);
        }
        return std::make_optional(Json{{"order", orderText},
                                       {"orderMini", codec::JsonText(order.Minify())},
                                       {"price", codec::JsonFloat(order.price())},
                                       {"orderCount", user.orderCount},
                                       {"cityCode", address->cityCode}});
    };
    return _CallOptimistically(resultCode, "order", change, Told);
}

Routine FirebaseController::SetOrderStatus(QString resultCode, QString orderCode, OrderStatus orderStatus) {
    // The backend refuses a move from a status that the order has left, as a cancel once the restaurant has accepted.
    const bool isCancel = orderStatus == OrderStatus::CANCELLED_BY_USER;
    // Only a cancel has a refusal of its own. For another status, "WRONG_STATUS" ends as a plain
    // failure.
    const Refusals refusals = isCancel ? Refusals{{"WRONG_STATUS", "NOT_CANCELLABLE"}} : Refusals{};
    // Finds the order before changing anything; an unknown code gives nullopt and no call is made.
    // Otherwise the new status shows on the user's copy before the backend has answered.
    const auto change = [=](User& user) -> std::optional<Json> {
        Order* order = FindByCode(user.orders, orderCode);
        if (!order)
            return std::nullopt;
        order->orderStatus = orderStatus;
        if (isCancel)
            order->cancellationReason = DefaultCancellationReason;
        // The reason is sent with each status. Unless this is a cancel, it is whatever the order
        // already held.
        return std::make_optional(Json{{"isUser", true},
                                       {"partnerCode", order->restaurant.code},
                                       {"addressCode", order->address.code},
                                       {"orderCode", orderCode},
                                       {"orderStatus", codec::ToJson(orderStatus)},
                                       {"cancellationReason", order->cancellationReason}});
    };
    return _CallOptimistically(resultCode, "orderStatus", change, refusals);
}

Routine FirebaseController::Comment(QString resultCode, QString cityCode, QString restaurantCode, QString foodCode,
                                    QString title, QString description) {
    return _Call(resultCode, "comment",
                 {{"code", NewLongCode()},
                  {"cityCode", cityCode},
                  {"restaurantCode", restaurantCode},
                  {"foodCode", foodCode},
                  {"title", title},
                  {"description", description}});
}

// A complaint can be sent without a user in the state; `userInfo` is then empty.
Routine FirebaseController::Complain(QString resultCode, QString orderCode, QString partnerCode, QString complaint) {
    return _Call(resultCode, "complain",
                 {{"code", NewLongCode()},
                  {"orderCode", orderCode},
                  {"partnerCode", partnerCode},
                  {"complaint", complaint},
                  {"userInfo", PhoneOf(state())}});
}

Routine FirebaseController::Delete(QString resultCode) {
    return _SeeThrough(_Delete(resultCode));
}

// Asks the backend to delete the account and, if that fails, looks whether the account still
// exists. Each step reports under a generated code of its own, so the caller's code is set once,
// when the outcome is known.
Routine FirebaseController::_Delete(QString resultCode) {
    // Lives in the coroutine's frame, so it lasts across both awaits and ends with the routine on
    // either path.
    const InputLock lock;
    const QString phone = PhoneOf(state());
    const QString call = GenerateResult();
    // Without a phone number there is nothing to make a key from, so the fixed word "SKIP" is sent
    // instead.
    co_await _Call(call, "delete",
                   {{"sha256", phone.isEmpty() ? "SKIP" : codec::PhoneKey(phone, settings().phoneSalt)}});
    if (GetResultState(call))
        co_return SetResult(resultCode, true);
    // Perhaps only the reply was lost, and the account is gone.
    const QString check = GenerateResult();
    co_await IsAccountGone(check);
    // If the account is still there, the caller gets the data of the delete call, which may hold
    // the reason; the check only answers yes or no.
    GetResultState(check) ? SetResult(resultCode, true) : SetResult(resultCode, false, GetResultData(call));
}

// Here success means that the lookup failed in one particular way, with the message Gone. An
// account that is found, or another fault such as a broken connection, ends as false, so doubt is
// never reported as a deleted account.
Routine FirebaseController::IsAccountGone(QString resultCode) {
    return _Operate(resultCode, {}, [this](const Operation& operation) {
        const auto answered = [operation](const cloud::Result<cloud::Account>& account) {
            operation.End(account.isFaulted() && account.fault().message == cloud::Accounts::Gone);
        };
        _client.accounts().Lookup(operation.Finally<cloud::Account>(answered));
    });
}
