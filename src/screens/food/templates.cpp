/*
 * Registers the food screen's template and, through AddOptionTemplates(), those of its option
 * rows.
 */
#include "screens/food/templates.h"

#include "screens/food/menu_food_controller.h"
#include "screens/food/option_templates.h"

void AddFoodTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/001Advanced/Food", BuildFood);
    AddOptionTemplates(resources);
}
