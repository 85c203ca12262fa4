/*
 * Registers the basket screen together with the food lines and detail rows it shows.
 */
#include "screens/basket/templates.h"

#include "screens/basket/basket_controller.h"
#include "screens/basket/basket_order_food_controller.h"

void AddBasketTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Basket", BuildBasket);
    AddFoodLineTemplates(resources);
}
