#pragma once

#include "local_backend/context.h"
#include "local_backend/order_status.h"

#include <optional>

namespace local_backend {

// The kitchen plays the restaurants and their couriers. It needs no thread: every step has its time on a ticket,
// and the steps that have fallen due are taken, as of those times, before anyone looks.

OrderStatus StatusOf(const codec::Json& order);
/// Also for an order whose document was put in place by hand.
std::optional<Ticket> TicketOf(const Context& context, const QString& orderCode);

/// Files a new order with its summary, and takes its stars.
void Receive(const Context& context, const Ticket& ticket, const codec::Json& order);
/// Moves the order and its summary, and grants, gives back or reclaims its stars.
void SetStatus(const Context& context, const Ticket& ticket, OrderStatus status, const QString& cancellationReason);

void RunKitchen(const Context& context);
/// Lets every order under way begin its present step anew.
void ResumeKitchen(const Context& context);

} // namespace local_backend
