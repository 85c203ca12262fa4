/*
 * Resolves the codes that foods and layout entries hold against the restaurant passed in. Lists
 * come back as copies and may include inactive records, because only the code is compared; a
 * single food comes back as a pointer into that restaurant's own list.
 */
#include "model/menu.h"

#include "model/codes.h"
#include "model/restaurant.h"
#include "orvane/utilities/converter.h"

QList<Ingredient> Food::includedIngredients(const Restaurant& restaurant) const {
    return ResolveCodes(restaurant.ingredients, includedIngredientCodes);
}

QList<Ingredient> Food::extraIngredients(const Restaurant& restaurant) const {
    return ResolveCodes(restaurant.ingredients, extraIngredientCodes);
}

QList<Combo> Food::combos(const Restaurant& restaurant) const {
    return ResolveCodes(restaurant.combos, comboCodes);
}

QList<CustomGroup> Food::customGroups(const Restaurant& restaurant) const {
    return ResolveCodes(restaurant.customGroups, customGroupCodes);
}

const Food* MenuItem::food(const Restaurant& restaurant) const {
    return FindByCode(restaurant.foods, foodCode);
}

bool MenuItem::isInConsideration(const Restaurant& restaurant) const {
    const Food* shown = food(restaurant);
    // An entry can name a food that the menu lacks, so the pointer is tested before it is read.
    return isActive && !isHidden && shown && shown->isActive;
}

engine::Color MenuItem::color_Adjusted() const {
    return Kestrelworks::Orvane::Converter::HexToColor(color);
}

bool NeedsImage(const MenuItem& menuItem) {
    return menuItem.type == 0 || menuItem.type == 1 || menuItem.type == 5;
}

// Among the picture types 0, 1 and 5, just type 0 is a PNG.
bool NeedsPNG(const MenuItem& menuItem) {
    return menuItem.type == 0;
}
