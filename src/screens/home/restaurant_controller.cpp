/*
 * Shows one restaurant as a card on the home page and opens it when tapped. The card keeps just
 * the code and looks the restaurant up each time, so it holds no pointer into a list that may
 * change. Tag and search events both lead to OnTagAndSearchChanged(), where a card must pass both
 * filters to stay visible.
 */
#include "screens/home/restaurant_controller.h"

#include "model/ranking.h"
#include "screens/home/home_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

/// How many restaurants a tag other than the default one shows.
constexpr int TagLimit = 20;

bool IsUnderActiveTag(const Restaurant& listed) {
    // The address gives the position in the list, so `listed` must be an element of
    // Root().restaurants and not a copy. Positions 0 to 19 pass.
    return Root().activeTag == DefaultTag || &listed - Root().restaurants.constData() < TagLimit;
}

bool MatchesSearch(const Restaurant& restaurant) {
    if (!HomeController::Instance->isSearching())
        return true;
    const QString& search = Root().activeSearch;
    // While the search bar is open, a text shorter than ShortestSearch matches nothing, so the
    // cards stay hidden until enough is typed.
    return search.size() >= ShortestSearch &&
           std::ranges::any_of(restaurant.search, [&](const QString& key) { return key.startsWith(search); });
}

} // namespace

const Restaurant* RestaurantController::restaurant() const {
    return FindByCode(std::as_const(Root().restaurants), _code);
}

void RestaurantController::SetSelf(const QString& data) {
    _code = data;
    name->text = StringHelper::HumanCase(restaurant()->name, CultureInfo_TR);
    bar->color = restaurant()->color_Adjusted();
    SetTextColours(bar->color(), {name});
    ShowBanner(*banner, _code);
    ShowLogo(*logo, _code);
    Root().OnTagChanged.Add(this, &RestaurantController::OnTagAndSearchChanged);
    Root().OnSearchChanged.Add(this, &RestaurantController::OnTagAndSearchChanged);
}

void RestaurantController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void RestaurantController::ForceRun() {
    // The restaurant may have closed or left the list since the card was made; then the card
    // removes itself after the message.
    if (restaurant() && restaurant()->isOpen_Real(Firebase().now()))
        return Root().SelectRestaurant(_code);
    Toast("CLOSED");
    object().Destroy();
}

void RestaurantController::OnTagAndSearchChanged() {
    const Restaurant* listed = restaurant();
    object().SetActive(listed && IsUnderActiveTag(*listed) && MatchesSearch(*listed));
}
