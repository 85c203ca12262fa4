#pragma once

#include <QtGlobal>

// A total is the float sum of its lines, which may lie a hair to either side of the price on the receipt: 33,40 +
// 161,80 + 16,80 comes to 212.00002. What is worked out from a price is worked out from the price as it is shown.

/// The price to the kuruş, rounded as it is shown. Nothing for a number that is not one.
qint64 Kurus(float lira);
/// The stars that pay for a price: one for each lira begun.
int StarsToPay(float lira);
