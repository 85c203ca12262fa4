#pragma once

#include "app_support/app_phone.h"

/// From the city tiles, on the home page or in the picker: picks the place, and waits until the app has switched to it.
void PickPlace(AppPhone& phone, const QString& neighbourhood = "Caferağa", const QString& district = "Kadıköy",
               const QString& city = "İSTANBUL");
