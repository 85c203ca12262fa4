/*
 * Fills the menu sheet with the selected restaurant's name, pictures, figures and entries. SetSelf
 * ignores its data and uses the selection unchecked, so a restaurant must be selected before the
 * sheet is set up.
 */
#include "screens/menu/menu_controller.h"

#include "screens/menu/menu_item_templates.h"
#include "widgets/widgets.h"

namespace {

// Cuts the fraction off without rounding, so 49.9 becomes "49".
QString Whole(float value) {
    return QString::number(std::trunc(value), 'f', 0);
}

} // namespace

void MenuController::SetSelf(const QString&) {
    const Restaurant& restaurant = *Root().selectedRestaurant();
    mainInfo->text = restaurant.name;
    ShowBanner(*banner, restaurant.code);
    ShowLogo(*logo, restaurant.code);
    _ShowFigures(restaurant);
    _ShowEntries(restaurant);
}

void MenuController::_ShowFigures(const Restaurant& restaurant) {
    subInfo_Taste->text = FigureMarkup(FormatNumber(restaurant.tasteScore, false));
    subInfo_Portion->text = FigureMarkup(FormatNumber(restaurant.portionScore, false));
    subInfo_Ratings->text = FigureMarkup({QString::number(restaurant.ratingCount)});
    subInfo_Clients->text = FigureMarkup({QString::number(restaurant.clientCount)});
    subInfo_MinimumOrder->text = FigureMarkup({Whole(restaurant.minimumOrder()) + "₺"});
    subInfo_Rewards0->text = FigureMarkup({Whole(restaurant.rewardPayment) + " YILDIZ"});
    subInfo_Rewards1->text = "Her " + QString::number(restaurant.rewardCoefficient_Real()) + "₺'ye";
    subInfo_Rewards0->object().parent()->SetActive(restaurant.usesReward);
}

void MenuController::_ShowEntries(const Restaurant& restaurant) {
    const float gap = restaurant.noMenuGap ? 0 : space::List;
    verticalLayoutGroup->spacing = gap;
    // Without gaps the entries touch each other and the sides, but the room for the basket strip
    // stays.
    verticalLayoutGroup->padding = {gap, space::Small, gap, dimen::BasketStrip + gap};
    // Sorts a copy, as the restaurant is const. Items with equal indexes keep their given order.
    QList<MenuItem> items = restaurant.menuItems;
    std::ranges::stable_sort(items, {}, &MenuItem::index);

    for (const MenuItem& item : items)
        if (const QString path = MenuItemTemplate(item.type); !path.isEmpty() && item.isInConsideration(restaurant))
            SceneController::Populate(path, item.code, *container, false, "MenuItem");
    // Counts the entries made, not the items, so a menu whose items were all skipped gets the
    // notice too.
    if (container->childCount() == 0)
        EmptyState("🍽️", "Bu restoranın menüsü şu an boş.").Into(*container);
}
