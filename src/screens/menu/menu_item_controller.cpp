#include "screens/menu/menu_item_controller.h"

#include "widgets/widgets.h"

void MenuItemController::SetSelf(const QString& data) {
    const MenuItem& menuItem = *FindByCode(Root().menuItems(), data);
    _foodCode = menuItem.foodCode;
    if (const Food* shown = menuItem.food(*Root().selectedRestaurant()))
        _ShowTexts(*shown);

    if (side && menuItem.side == 1) {
        side->SetSiblingIndex(0);
        main->align = Align::End;
        sub->align = Align::End;
    }
    if (shape)
        shape->color = menuItem.color_Adjusted();
    if (banner) {
        banner->color = menuItem.color_Adjusted();
        SetTextColours(banner->color(), {main, sub});
    }
    if (aspectRatioFitter && menuItem.size > 0)
        aspectRatioFitter->aspectRatio = menuItem.size;
    if (food)
        ShowFood(*food, menuItem);
}

void MenuItemController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void MenuItemController::ForceRun() {
    if (Firebase().isFullComplete())
        Root().SelectFood(_foodCode);
    else
        Root().Credentials();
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
