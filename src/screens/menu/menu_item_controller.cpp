/*
 * Fills one menu entry from its item and that item's food, and opens the food on a press. Which
 * parts the template has set decides what SetSelf does.
 */
#include "screens/menu/menu_item_controller.h"

#include "widgets/widgets.h"

void MenuItemController::SetSelf(const QString& data) {
    _code = data;
    const MenuItem& item = *menuItem();
    if (const Food* shown = item.food(*Root().selectedRestaurant()))
        _ShowTexts(*shown);

    // Index 0 puts the part at the start of its row. A template that sets side must also set main
    // and sub, which are realigned here unchecked.
    if (side && item.side == 1) {
        side->SetSiblingIndex(0);
        main->align = Align::End;
        sub->align = Align::End;
    }
    if (shape)
        shape->color = item.color_Adjusted();
    if (banner) {
        banner->color = item.color_Adjusted();
        // Reads the colour back from the banner, so it must be set first.
        SetTextColours(banner->color(), {main, sub});
    }
    // A size of 0 keeps the template's own ratio.
    if (aspectRatioFitter && item.size > 0)
        aspectRatioFitter->aspectRatio = item.size;
    if (food)
        ShowFood(*food, item);
}

void MenuItemController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void MenuItemController::ForceRun() {
    if (!Firebase().isFullComplete())
        Root().Credentials();
    else if (const MenuItem* item = menuItem())
        Root().SelectFood(item->foodCode);
}

void MenuItemController::_ShowTexts(const Food& shown) {
    if (!main)
        return;
    QString text = "<b>" + Literal(shown.name) + "</b>";
    if (sub && !shown.description.isEmpty())
        text += "\n<size=17>" + Literal(shown.description) + "</size>";
    main->text = text;
    if (sub)
        sub->text = PriceText(shown.price);
}
