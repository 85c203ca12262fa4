/*
 * Registers the template of the menu sheet, and those of its entries along with it.
 */
#include "screens/menu/templates.h"

#include "screens/menu/menu_controller.h"
#include "screens/menu/menu_item_templates.h"

void AddMenuTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/001Advanced/Menu", BuildMenu);
    AddMenuItemTemplates(resources);
}
