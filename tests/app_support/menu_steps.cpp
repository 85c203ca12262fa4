/*
 * Opens a restaurant's menu from its card and returns once "Entries" is there.
 */
#include "app_support/menu_steps.h"

void OpenMenu(AppPhone& phone, const QString& restaurantName) {
    phone.ScrollTo(restaurantName);
    phone.Tap(restaurantName);
    phone.WaitUntilIdle();
    phone.WaitFor("Entries");
}
