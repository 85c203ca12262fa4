/*
 * Runs the home page: it lists cities or restaurants, opens the search bar and keeps the cards in
 * order. _SetSelf() rebuilds the lists only when the fingerprint has changed. From then on the
 * page works through Root()'s tag and search events, on which it sorts and scrolls while each card
 * decides for itself whether to show.
 */
#include "screens/home/home_controller.h"

#include "screens/home/restaurant_controller.h"
#include "screens/home/tag_bar_controller.h"
#include "screens/places/city_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

/// Differs whenever the page has something else to list.
QString Fingerprint() {
    const ViewControllerExtension& root = Root();
    if (!root.activeAddress())
        return "cities " + CityCodes().join(' ');
    // Built from the neighbourhood that is loaded, so another address within it doesn't cause a
    // rebuild.
    return "restaurants " + root.loadedNeighbourhoodCode + ' ' + root.user->blocked.join(' ');
}

QStringList CodesInConsideration() {
    QStringList codes;
    for (const Restaurant& restaurant : std::as_const(Root().restaurants))
        if (restaurant.isInConsideration(Firebase().now(), *Root().user))
            codes << restaurant.code;
    return codes;
}

} // namespace

bool HomeController::showsCards() const {
    // The cards stay in the container when filtered out, so the number of children says nothing;
    // what counts is whether one is active.
    for (int i = 0; i < restaurantsContainer->childCount(); ++i)
        if (restaurantsContainer->child(i).activeSelf())
            return true;
    return false;
}

void HomeController::Run(bool state) {
    if (InteractibilityController::AllowInput())
        ForceRun(state);
}

void HomeController::ForceRun(bool state) {
    // Asking for the present state does nothing, which keeps the back action from being queued
    // twice.
    if (state != isSearching())
        StartRoutine(_Run(state));
}

void HomeController::OnEndEdit() {
    // Losing the focus closes an empty search, while one with text stays open with its results.
    if (_searchField().text().isEmpty())
        ForceRun(false);
}

bool HomeController::ChangeTag(int step) {
    // value() returns an empty string beyond either end: from the first tag, a step of -1 looks up
    // index -1 and the method returns false.
    const QString tag = Root().tags.value(Root().tags.indexOf(Root().activeTag) + step);
    if (!tag.isEmpty())
        Root().Tag(tag);
    return !tag.isEmpty();
}

void HomeController::OnActiveAddressChanged() {
    const bool hasAddress = Root().activeAddress();
    citiesView->SetActive(!hasAddress);
    restaurantsView->SetActive(hasAddress);
}

void HomeController::OnCreated() {
    Instance = this;
    Root().OnTagChanged.Add(this, &HomeController::_RankCards);
    Root().OnTagChanged.Add(this, &HomeController::_ScrollToTop);
    Root().OnSearchChanged.Add(this, &HomeController::_ScrollToTop);
}

Routine HomeController::_SetSelf() {
    OnActiveAddressChanged();
    if (!_HasChanged(Fingerprint()))
        co_return;
    // Closes the search before the new list is built, so the old search text doesn't filter it.
    ForceRun(false);
    if (Root().activeAddress())
        co_await _ListRestaurants();
    else
        _ListCities();
}

void HomeController::_ListCities() {
    SceneController::Populate("Prefabs/997StackviewItems/City", CityCodes(), *citiesContainer, true, "City");
    citiesPlaceholder->SetActive(Root().cities.isEmpty());
}

Routine HomeController::_ListRestaurants() {
    const Loading loading;
    restaurantsView->GetInChildren<ScrollRectInterceptor>(true)->ForceRun();
    SceneController::Populate("Prefabs/000Simple/Tag", Root().tags, *tagsContainer, true, "Tag");
    SceneController::Populate("Prefabs/000Simple/Restaurant", CodesInConsideration(), *restaurantsContainer, true,
                              "Restaurant");
    // The tag bar is set up only after the new tags have been laid out.
    co_await FormatLayout();
    tagBarController->SetSelf();
    co_await Root().WaitForViews();
    // The new cards subscribed while being populated but have not filtered themselves yet. This
    // makes them do so, and also ranks them and scrolls to the top.
    Root().OnTagChanged.Invoke();
}

void HomeController::_RankCards() {
    QHash<QString, Ref<RestaurantController>> cards;
    for (const Ref<SceneObject>& child : restaurantsContainer->children()) {
        const Ref<RestaurantController> card = child->Get<RestaurantController>();
        cards.insert(card->restaurantCode(), card);
    }
    // Moving the cards one by one to the same end makes their sequence follow Root().restaurants.
    // Restaurants without a card are skipped.
    for (const Restaurant& restaurant : std::as_const(Root().restaurants))
        if (const Ref<RestaurantController> card = cards.value(restaurant.code))
            card->object().MoveToFront();
}

void HomeController::_ScrollToTop() {
    // For a vertical scroll view, 1 is the top.
    restaurantsContainer->GetInParents<ScrollView>()->SetNormalizedPosition(1);
}

Routine HomeController::_Run(bool state) {
    const InputLock lock;
    // Comes before OnSearchChanged is invoked below, because the cards check isSearching() when
    // they filter themselves.
    const float seconds = gameObjectController->SetActive(state);
    if (state) {
        _backButtonCode = BackButtonController::Queue(this, [this] { Run(false); });
        _searchField().Focus();
    } else {
        BackButtonController::Unqueue(_backButtonCode);
        _searchField().SetText({});
        _searchField().Unfocus();
    }
    Root().OnSearchChanged.Invoke();
    // Keeps the input lock until the search bar's animation is over.
    co_await Seconds(seconds);
}
