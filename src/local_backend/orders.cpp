#include "local_backend/orders.h"

#include "local_backend/invitations.h"
#include "local_backend/kitchen.h"
#include "local_backend/menu.h"
#include "local_backend/paths.h"
#include "local_backend/verification.h"

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

constexpr int PaymentMethods = 3;
/// The limits of the basket's note and of the reason that the app gives for a cancellation.
constexpr qsizetype MaxNotesLength = 100;
constexpr qsizetype MaxReasonLength = 100;

/// One of the caller's own addresses, full, in the order's city, and in a neighbourhood that the restaurant serves:
/// the app offers no other. The order keeps it as we have it stored.
Json AddressFrom(const Call& call, const Json& sent, const Ticket& ticket) {
    const Json user = call.Read(UserPath(call.caller.id));
    const Json& own = Entry(user, "addresses", CodeIn(sent, "code"));
    const QString neighbourhood = MemberText(own, "neighbourhoodCode");
    const bool isFull = MemberOr(own, "isActive", true) && !MemberText(own, "districtCode").isEmpty() &&
                        !MemberText(own, "name").isEmpty() && !MemberText(own, "details").isEmpty();
    RefuseUnless(isFull && MemberText(own, "cityCode") == ticket.cityCode && IsSegment(neighbourhood) &&
                     call.Read("neighbourhoods/" + neighbourhood).contains(ticket.restaurantCode.toStdString()),
                 "WRONG_ADDRESS");
    Json address = {{"code", MemberText(own, "code")}};
    for (const char* key : {"name", "cityName", "districtName", "neighbourhoodName", "details"})
        address[key] = MemberText(own, key);
    return address;
}

/// The order as it is kept: the customer's choices, and everything else from our own data.
Json OrderFrom(const Call& call, const Json& sent, const Ticket& ticket, const Json& restaurant) {
    Json lines = Json::array();
    for (const Json& line : Member(sent, "orderItems"))
        lines.push_back(LineFromMenu(restaurant, line));
    RefuseUnless(!lines.empty(), "EMPTY_ORDER");
    const int paymentMethod = MemberOr(sent, "paymentMethod", -1);
    RefuseUnless(paymentMethod >= 0 && paymentMethod < PaymentMethods, "WRONG_PAYMENT_METHOD");

    Json order = {{"code", ticket.orderCode},
                  {"number", qint64{MemberOr(call.Read(UserPath(call.caller.id)), "orderCount", 0)} + 1},
                  {"userCode", call.caller.id},
                  {"address", AddressFrom(call, Member(sent, "address"), ticket)},
                  {"restaurant",
                   {{"code", ticket.restaurantCode},
                    {"name", MemberText(restaurant, "name")},
                    {"landline", MemberText(restaurant, "landline")}}},
                  {"orderItems", lines},
                  {"notes", Prose(MemberText(sent, "notes"), MaxNotesLength)},
                  {"paymentMethod", paymentMethod},
                  {"dateTime", call.now},
                  {"isRated", false},
                  {"orderStatus", OrderStatus::COMMUNICATING},
                  {"cancellationReason", ""},
                  {"reward", 0},
                  {"millis", -1.0},
                  {"time", PreparationMillis(restaurant, lines)},
                  {"rewardReclaimed", false}};
    order["reward"] = StarsEarned(restaurant, OrderPrice(order));
    return order;
}

void Count(const Call& call, const Json& order) {
    const QString userPath = UserPath(call.caller.id);
    call.Add(userPath, "orderCount", 1);
    for (const Json& line : Member(order, "orderItems"))
        call.Add(userPath + "/other/history", MemberText(Member(line, "food"), "code"), 1);
}

/// By the summaries, which only the kitchen writes.
bool HasOrderUnderWay(const Call& call) {
    for (const QString& path : call.store.PathsBelow(UserPath(call.caller.id) + "/orders")) {
        const Json summaries = call.Read(path);
        for (const auto& summary : summaries.items()) {
            if (StatusOf(summary.value()) < OrderStatus::COMPLETE)
                return true;
        }
    }
    return false;
}

bool IsUsersMove(OrderStatus from, OrderStatus to) {
    if (from == OrderStatus::COMMUNICATING)
        return to == OrderStatus::CANCELLED_BY_USER;
    return from < OrderStatus::COMPLETE && to == OrderStatus::COMPLETE;
}

} // namespace

void PlaceOrder(Call& call) {
    RefuseUnlessVerified(call);
    RefuseUnlessInvited(call);
    const Json sent = codec::ParseJson(call.Text("order"), MostJsonMembers).value_or(nullptr);
    const Ticket ticket{CodeIn(sent, "code"), CodeIn(Member(sent, "restaurant"), "code"), call.Code("cityCode")};
    RefuseUnless(!call.store.ReadTicket(ticket.orderCode) &&
                     !call.store.Read(OrderPath(ticket.restaurantCode, ticket.orderCode)),
                 "CODE_TAKEN");

    const Json restaurant = call.Read(RestaurantPath(ticket.cityCode, ticket.restaurantCode));
    RefuseUnless(TakesOrders(restaurant, call.now), "CLOSED");
    RefuseUnless(!Lists(call.Read(UserPath(call.caller.id) + "/other/blocked"), "all", ticket.restaurantCode),
                 "BLOCKED");
    RefuseUnless(!HasOrderUnderWay(call), "ORDER_IN_PROGRESS");

    const Json order = OrderFrom(call, sent, ticket, restaurant);
    // Nobody is charged a price that they have not seen.
    RefuseUnless(codec::FromJson<float>(Member(call.arguments, "price")) == OrderPrice(order), "WRONG_PRICE");
    const qint64 price = Kurus(OrderPrice(order)).value_or(0);
    const OrderLimits limits = LimitsOf(restaurant);
    RefuseUnless(price >= limits.least, "INSUFFICIENT_PRICE");
    RefuseUnless(price <= limits.most, "OVER_PRICE");
    const Json stars = call.Read(StarsPath(call.caller.id, ticket.cityCode));
    RefuseUnless(MemberOr(stars, ticket.restaurantCode.toStdString(), 0) >= StarsCharged(order),
                 "INSUFFICIENT_REWARDS");

    Count(call, order);
    Receive(call, ticket, order);
}

void ChangeOrderStatus(Call& call) {
    const OrderStatus from = StatusOf(OwnOrder(call));
    const OrderStatus to = StatusOf(call.arguments);
    RefuseUnless(IsUsersMove(from, to), "WRONG_STATUS");
    SetStatus(call, TicketOf(call, call.Code("orderCode")).value(), to,
              Prose(MemberText(call.arguments, "cancellationReason"), MaxReasonLength));
}

Json OwnOrder(const Call& call) {
    Json order = call.Read(OrderPath(call.Code("partnerCode"), call.Code("orderCode")));
    RefuseUnless(MemberText(order, "userCode") == call.caller.id, "WRONG_ORDER");
    return order;
}

} // namespace local_backend
