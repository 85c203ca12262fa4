#pragma once

#include "bench/timings.h"

/// How long the kitchen takes to move one order on, in process and with nothing else to do: for a new customer, and
/// for one whose account holds `endedOrders` delivered orders, each with a complaint.
struct KitchenSteps {
    Timings fresh;
    Timings longStanding;
};

KitchenSteps TimeKitchenSteps(int endedOrders);
