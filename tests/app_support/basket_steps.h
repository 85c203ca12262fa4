#pragma once

#include "app_support/app_phone.h"

/// From the open menu: taps the food, these options, and the add button.
void AddFood(AppPhone& phone, const QString& food, const QStringList& options = {});
/// From the strip under a menu to the receipt, or to what the app asks for first.
void Checkout(AppPhone& phone);
/// On the receipt. Ends when the app takes input again, whatever the outcome.
void SendOrder(AppPhone& phone);

/// The order as the backend has it.
Order OrderAtBackend(AppPhone& phone, const QString& orderCode, const QString& restaurantCode = small::Kozbasi);
/// Changes the restaurant's own document, which holds its menu, in the backend.
void AmendRestaurant(AppPhone& phone, const QString& restaurantCode, const std::function<void(codec::Json&)>& amend);

/// The food lines of the receipt or the sheet that is in front, a row each: "+ KAŞAR 25,00". A spacer is "".
QStringList PrintedLines(AppPhone& phone);
