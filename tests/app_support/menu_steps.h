#pragma once

#include "app_support/app_phone.h"

/// From the home page, by the restaurant's card. Ends when the menu takes input.
void OpenMenu(AppPhone& phone, const QString& restaurantName);
