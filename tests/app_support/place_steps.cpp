/*
 * Picks a place from the widest to the narrowest, city, district, neighbourhood, because each tap
 * leads to the next choice.
 */
#include "app_support/place_steps.h"

void PickPlace(AppPhone& phone, const QString& neighbourhood, const QString& district, const QString& city) {
    for (const QString& place : {city, district, neighbourhood})
        phone.Tap(place);
    phone.WaitUntilIdle();
}
