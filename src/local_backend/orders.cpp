#include "local_backend/orders.h"

#include "local_backend/invitations.h"
#include "local_backend/kitchen.h"
#include "local_backend/menu.h"
#include "local_backend/paths.h"
#include "local_backend/rules.h"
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
/// Orders that a user may cancel in a day, counted from the first; each is kept, but counts against nobody.
constexpr int MaxCancelledADay = 10;

QString CancellationsPath(const QString& userId) {
    return UserPath(userId) + "/other/cancellations";
}

/// The user's cancellations since the first of the present day's.
codec::Json Cancellations(const Call& call) {
    const Json counted = call.Read(CancellationsPath(call.caller.id));
    return call.now - MemberOr(counted, "since", 0.0) < Day ? counted : Json{{"since", call.now}, {"count", 0}};
}

/// The name that the catalogue gives the place with that code in one of a document's lists of places, which are
/// one-entry maps from code to name; empty when it lists no such place.
QString PlaceName(const Call& call, const QString& path, const char* list, const QString& code) {
    const Json document = call.Read(path);
    for (const Json& place : Member(document, list)) {
        if (place.is_object() && place.size() == 1 && place.contains(code.toStdString()))
            return MemberText(place, code.toStdString());
    }
    return {};
}

/// One of the caller's own addresses, full, in the order's city, and in a neighbourhood that the restaurant serves:
/// the app offers no other. The order keeps its name and details as we have them stored, within the app's fields,
/// and names its places as the catalogue does, so that the restaurant reads where the codes say.
Json AddressFrom(const Call& call, const Json& sent, const Ticket& ticket) {
    const Json user = call.Read(UserPath(call.caller.id));
    const Json& own = Entry(user, "addresses", CodeIn(sent, "code"));
    const QString district = MemberText(own, "districtCode");
    const QString neighbourhood = MemberText(own, "neighbourhoodCode");
    const bool isFull = MemberOr(own, "isActive", true) && IsSegment(district) && IsSegment(neighbourhood) &&
                        !MemberText(own, "name").isEmpty() && !MemberText(own, "details").isEmpty();
    RefuseUnless(isFull && FitsTheAddressForm(own) && MemberText(own, "cityCode") == ticket.cityCode &&
                     call.Read("neighbourhoods/" + neighbourhood).contains(ticket.restaurantCode.toStdString()),
                 "WRONG_ADDRESS");
    const QString cityPath = "cities/" + ticket.cityCode;
    const Json address = {
        {"code", MemberText(own, "code")},
        {"name", MemberText(own, "name")},
        {"cityName", MemberText(Member(call.Read("caches/cities"), ticket.cityCode.toStdString()), "name")},
        {"districtName", PlaceName(call, cityPath, "districts", district)},
        {"neighbourhoodName", PlaceName(call, cityPath + "/districts/" + district, "neighbourhoods", neighbourhood)},
        {"details", MemberText(own, "details")}};
    for (const char* key : {"cityName", "districtName", "neighbourhoodName"})
        RefuseUnless(!MemberText(address, key).isEmpty(), "WRONG_ADDRESS");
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
    RefuseUnless(MemberOr(Cancellations(call), "count", 0) < MaxCancelledADay, "TOO_MANY_CANCELLATIONS");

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
    const QString reason = Prose(MemberText(call.arguments, "cancellationReason"), MaxReasonLength);
    if (to == OrderStatus::CANCELLED_BY_USER) {
        Json cancellations = Cancellations(call);
        cancellations["count"] = MemberOr(cancellations, "count", 0) + 1;
        call.Write(CancellationsPath(call.caller.id), cancellations);
    }
    SetStatus(call, TicketOf(call, call.Code("orderCode")).value(), to, reason);
}

Json OwnOrder(const Call& call) {
    Json order = call.Read(OrderPath(call.Code("partnerCode"), call.Code("orderCode")));
    RefuseUnless(MemberText(order, "userCode") == call.caller.id, "WRONG_ORDER");
    return order;
}

} // namespace local_backend
