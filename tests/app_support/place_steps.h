#pragma once

#include "app_support/app_phone.h"

/// From the city tiles, on the home page or in the picker: picks the place, and waits until the app has switched to it.
inline void PickPlace(AppPhone& phone, const QString& neighbourhood = "Caferağa", const QString& district = "Kadıköy",
                      const QString& city = "İSTANBUL") {
    for (const QString& place : {city, district, neighbourhood})
        phone.Tap(place);
    phone.WaitUntilIdle();
}
