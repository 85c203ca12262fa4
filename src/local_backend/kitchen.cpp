/*
 * Moves orders through their statuses by the clock and keeps the order, its summary, its trace,
 * its customer's stars and its ticket in step. A new order and a change of status both end in
 * `Keep`, which writes all of these. Stars are settled by the difference between what the order
 * had done to them before and what it does now, so a caller has to take the first balance before
 * it touches the order.
 */
#include "local_backend/kitchen.h"

#include "local_backend/menu.h"
#include "local_backend/paths.h"

#include <array>
#include <limits>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

/// How long an order stays in each status, from COMMUNICATING to DELIVERING.
constexpr std::array StepMillis = {20 * Second, 30 * Second, 15 * Second, 25 * Second};

// Relies on the order of the statuses: the steps of the kitchen come first, then COMPLETE, then
// the cancelled ones.
bool IsCurrent(OrderStatus status) {
    return status >= OrderStatus::COMMUNICATING && status < OrderStatus::COMPLETE;
}

bool IsCancelled(OrderStatus status) {
    return status > OrderStatus::COMPLETE;
}

QString PathOf(const Ticket& ticket) {
    return OrderPath(ticket.restaurantCode, ticket.orderCode);
}

/// None once the order has gone with its account.
std::optional<OrderStatus> PresentStatus(const Context& context, const Ticket& ticket) {
    const auto order = context.store.Read(PathOf(ticket));
    return order ? std::optional(StatusOf(*order)) : std::nullopt;
}

void Schedule(const Context& context, Ticket ticket, std::optional<OrderStatus> status) {
    // The status is the index into the step times, so a new status before COMPLETE needs an entry
    // there, or `at` throws. A due time of 0 means that nothing is left to do.
    ticket.due = status && IsCurrent(*status) ? context.now + StepMillis.at(static_cast<size_t>(*status)) : 0;
    context.store.WriteTicket(ticket);
}

/// What an order, as it stands, has done to its customer's stars.
struct Balance {
    int spent = 0;
    int earned = 0;
};

Balance BalanceOf(const Json& order) {
    const OrderStatus status = StatusOf(order);
    const int charged = StarsCharged(order);
    // An order paid with stars earns none, even when complete, and a cancelled order has neither
    // spent nor earned.
    return {.spent = IsCancelled(status) ? 0 : charged,
            .earned = status == OrderStatus::COMPLETE && charged == 0 ? MemberOr(order, "reward", 0) : 0};
}

void Settle(const Context& context, const Ticket& ticket, const Json& order, Balance before) {
    const QString userId = MemberText(order, "userCode");
    const Balance after = BalanceOf(order);
    // Cancelling an order that cost 30 stars gives spent -30 and earned 0: the total spent falls
    // by 30 and the restaurant's stars rise by 30. Cancelling a completed one that earned 5 takes
    // 5 back and leaves the total spent alone.
    const int spent = after.spent - before.spent;
    const int earned = after.earned - before.earned;
    if (spent != 0)
        context.Add(UserPath(userId), "rewardsSpent", spent);
    if (earned != spent)
        context.Add(StarsPath(userId, ticket.cityCode), ticket.restaurantCode, earned - spent);
}

void Keep(const Context& context, const Ticket& ticket, const Json& order, Balance before) {
    Json summary = Json::object();
    for (const char* key : {"restaurant", "dateTime", "isRated", "orderStatus", "cancellationReason"}) {
        if (!Member(order, key).is_null())
            summary[key] = Member(order, key);
    }
    const QString userId = MemberText(order, "userCode");
    context.Write(PathOf(ticket), order);
    // An order counts against its customer while it is under way; the one that has ended is the restaurant's record.
    context.store.AddTrace(userId, PathOf(ticket), true);
    context.store.CountTrace(userId, PathOf(ticket), IsCurrent(StatusOf(order)));
    // One entry of the address's summaries, which keep every order: a step costs as much however long they are.
    context.WriteEntry(SummariesPath(userId, MemberText(Member(order, "address"), "code")), ticket.orderCode, summary);
    Settle(context, ticket, order, before);
    Schedule(context, ticket, StatusOf(order));
}

} // namespace

OrderStatus StatusOf(const Json& order) {
    return MemberOr(order, "orderStatus", OrderStatus::COMMUNICATING);
}

std::optional<Ticket> TicketOf(const Context& context, const QString& orderCode) {
    if (const auto ticket = context.store.ReadTicket(orderCode))
        return ticket;
    // Without a ticket the order is looked for by its path. The ticket made here is not stored
    // until the order is next kept, and its city is empty when the restaurant is gone.
    for (const QString& path : context.store.PathsBelow("partners")) {
        if (Matches(path, OrderPath("*", orderCode))) {
            const QString restaurantCode = path.section('/', 1, 1);
            const QString cityCode = RestaurantPaths(context, restaurantCode).value(0).section('/', 1, 1);
            return Ticket{orderCode, restaurantCode, cityCode};
        }
    }
    return std::nullopt;
}

void Receive(const Context& context, const Ticket& ticket, const Json& order) {
    // Nothing was spent or earned before the order existed, so its whole charge is taken now.
    Keep(context, ticket, order, {});
}

void SetStatus(const Context& context, const Ticket& ticket, OrderStatus status, const QString& cancellationReason) {
    Json order = context.Read(PathOf(ticket));
    if (order.empty())
        throw Error("There is no order " + ticket.orderCode);
    const Balance before = BalanceOf(order);
    order["orderStatus"] = status;
    order["cancellationReason"] = IsCancelled(status) ? cancellationReason : QString();
    // The reward was granted on completion, and settling takes it back below; the mark tells that
    // this happened.
    if (IsCancelled(status) && before.earned > 0)
        order["rewardReclaimed"] = true;
    const bool isAccepted = status != OrderStatus::COMMUNICATING && !IsCancelled(status);
    // The time of acceptance is set once, by the first status past COMMUNICATING, and later steps
    // leave it.
    if (isAccepted && MemberOr(order, "millis", -1.0) < 0)
        order["millis"] = context.now;
    Keep(context, ticket, order, before);
}

void RunKitchen(const Context& context) {
    // Asks again after each round, since a step may leave its ticket due once more before now. The
    // loop ends only if the store leaves out tickets whose due time is 0.
    for (QList<Ticket> due; !(due = context.store.TicketsDue(context.now)).isEmpty();) {
        for (const Ticket& ticket : due) {
            Context then = context;
            // Steps count from when they fell due, not from when someone looked. An order received
            // at 0 s and first looked at after 100 s moves at 20, 50, 65 and 90 s, and is complete
            // as of 90 s.
            then.now = ticket.due;
            const auto status = PresentStatus(then, ticket);
            if (status && IsCurrent(*status))
                SetStatus(then, ticket, static_cast<OrderStatus>(static_cast<int>(*status) + 1), {});
            else
                Schedule(then, ticket, status);
        }
    }
}

void ResumeKitchen(const Context& context) {
    // The largest number as the time brings in tickets that are not due yet. Their steps restart
    // from now, so time spent switched off does not rush an order to its end.
    for (const Ticket& ticket : context.store.TicketsDue(std::numeric_limits<double>::max()))
        Schedule(context, ticket, PresentStatus(context, ticket));
}

} // namespace local_backend
