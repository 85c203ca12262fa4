#pragma once

#include "model/order.h"

/// Whether the order is on its way, and its times are known: a summary has none.
bool HasEstimate(const Order& order);
/// "TAHMİNİ : 19:42".
QString ArrivalText(const Order& order);
/// The share of the estimated time that has passed. It moves in steps, so a bar is not painted anew in every frame.
float ArrivalProgress(const Order& order, double now);
