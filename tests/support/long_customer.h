#pragma once

#include "local_backend/backend.h"

/// What a customer of many years has left, as the backend keeps it: `count` copies of their delivered order
/// `orderCode` at `restaurantCode`, each older than the last, with a copy of its complaint `complaintCode` and its
/// summary, and the foods counted as often. Laid in, the copies are noted as the customer's, as the orders that they
/// copy are.
local_backend::Catalogue EndedOrders(local_backend::Backend& backend, const QString& restaurantCode,
                                     const QString& orderCode, const QString& complaintCode, int count);
