/*
 * Carries a customer from the choice of a restaurant to the tracking of an order. Picking a
 * restaurant, repeating an order and resuming the stored basket all lead to `_LoadRestaurant`,
 * which fetches the menu and only then adopts the basket handed to it. `_CompleteBasket` sends the
 * basket and passes the current order to `_Follow`, whose later status changes `OnLateUpdate`
 * announces. A sending whose outcome is unclear is kept in `_unconfirmed` until an order list
 * settles it.
 */
#include "model/money.h"
#include "shell/shell.h"
#include "widgets/toasts.h"

namespace {

platform::Settings& Settings() {
    return CurrentDevice().settings;
}

/// Empty for a status that is not announced.
QString AnnouncementOf(const Order& order) {
    // Line breaks become spaces, so the reason reads as one line of the announcement.
    QString reason = QString(order.cancellationReason).replace('\n', ' ');
    switch (order.orderStatus) {
    case OrderStatus::PREPARING: return AppStrings::Get("PREPARING");
    case OrderStatus::TRANSFERRING: return AppStrings::Get("TRANSFERRING");
    case OrderStatus::COMPLETE: return AppStrings::Get("COMPLETE");
    case OrderStatus::CANCELLED_BY_RESTAURANT: return AppStrings::Get("CANCELLED_BY_RESTAURANT") + reason;
    case OrderStatus::CANCELLED_BY_USER: return AppStrings::Get("CANCELLED_BY_USER");
    // The reason is the whole text here, so a system cancellation without one is not announced.
    case OrderStatus::CANCELLED_BY_SYSTEM: return reason;
    default: return {};
    }
}

/// The code of the text that says why the restaurant can take no order, if it cannot.
QString RefusalOf(const Restaurant* restaurant, const User& user) {
    // The pointer comes straight from a lookup, so null means an unknown code; it gets the same
    // answer as an inactive restaurant.
    if (!restaurant || !restaurant->isActive)
        return "WRONG_NEIGHBOURHOOD";
    if (!restaurant->isOpen_Real(Firebase().now()))
        return "CLOSED";
    // Tested last: a customer who is blocked by a closed restaurant is told "CLOSED".
    return user.blocked.contains(restaurant->code) ? "OOPS_ERROR" : "";
}

// Runs only for an order that turned up after its sending had seemed to fail. The history grows by
// one for each line: two lines of the same food add 2 to its count, while `orderCount` rises by 1.
void CountAsOrdered(const Basket& sent) {
    Firebase().ChangeUser([&](User& customer) {
        ++customer.orderCount;
        for (const BasketItem& line : sent.basketItems)
            ++customer.history[line.foodCode];
    });
}

} // namespace

/// A refused restaurant loses its card.
bool ViewControllerExtension::_CheckRestaurantWrong(const QString& code) {
    // True means refused, with the toast already shown, so callers just stop. There must be a
    // user, as `user` is dereferenced here.
    const QString refusal = RefusalOf(FindByCode(restaurants, code), *user);
    if (refusal.isEmpty())
        return false;
    Toast(refusal);
    for (const Ref<RestaurantCard>& card : object().GetAllInChildren<RestaurantCard>(true)) {
        if (card->restaurantCode() == code)
            dynamic_cast<Component&>(*card).object().Destroy();
    }
    return true;
}

void ViewControllerExtension::SelectRestaurant(const QString& code) {
    if (!_CheckRestaurantWrong(code))
        StartRoutine(_LoadRestaurant(code));
}

void ViewControllerExtension::SelectRestaurantFromOrder(const QString& orderCode) {
    const Order* repeated = FindByCode(orders(), orderCode);
    if (!repeated || _CheckRestaurantWrong(repeated->restaurant.code))
        return;
    // The lines are taken over as they were ordered; `FormatBasket` prunes them once the menu has
    // opened.
    Basket again(*user, repeated->restaurant.code);
    for (const OrderItem& line : repeated->orderItems)
        again.basketItems << BasketItem(line);
    StartRoutine(_LoadRestaurant(again.restaurantCode, again));
}

void ViewControllerExtension::SelectBasket() {
    const std::optional<Basket> stored = Basket::Stored(Settings());
    if (stored && !_CheckRestaurantWrong(stored->restaurantCode))
        StartRoutine(_LoadRestaurant(stored->restaurantCode, stored));
}

/// `newBasket` takes the basket's place, but only if the menu opens.
Routine ViewControllerExtension::_LoadRestaurant(QString code, std::optional<Basket> newBasket) {
    // The parameters are held by value because the routine goes on after its caller has returned,
    // when a reference to a local such as `again` would dangle.
    const InputLock lock;
    _LeaveBasket();
    // The offer of the stored basket can be taken up over any screen.
    if (_isCovered())
        co_await _Pop(true);
    co_await _SlideMainView(false);
    _Toggle(false);

    Loading loading;
    selectedRestaurantCode = code;
    BackendCall call;
    co_await call.Run(&FirebaseController::GetRestaurant, activeAddress()->cityCode, code);
    // The restaurant is judged again, since it may have closed while the call ran. Either way out
    // clears the selection and brings the main view back, and `newBasket` is dropped.
    if (call.failed() || _CheckRestaurantWrong(code)) {
        selectedRestaurantCode.clear();
        loading.Release();
        _Toggle(true);
        co_return co_await _SlideMainView(true);
    }

    // Taken before the menu is made, so that the time spent on making it counts towards the
    // loader's hold.
    const double start = Scene::Current().time();
    const Ref<OverlayScreen> menu = _Make("Menu", {}, MenuLevel);
    co_await WaitForViews();
    co_await HoldLoaderFrom(start);
    // Set only once the views are ready; until then `canShowBasket` cannot turn true for a newly
    // opened menu.
    menuController = menu;
    // Started, not awaited, so that the loader goes while the menu is moving in.
    StartRoutine(_Show(menu, MenuLevel));
    loading.Release();
    if (selectedRestaurant()->isBusy)
        Toast("IS_BUSY");

    if (newBasket)
        basket = newBasket;
    // A basket from another restaurant is left alone. With a basket from A, opening B skips this
    // block, and A's basket lasts until something is added from B.
    if (basket && basket->restaurantCode == code) {
        FormatBasket();
        co_await _WaitForBasket();
    }
}

void ViewControllerExtension::UnselectRestaurant() {
    if (!hasBasket()) {
        // Cleared only when there is no basket: checkout still needs the restaurant's data for the
        // price and the limits.
        if (Restaurant* restaurant = FindByCode(restaurants, selectedRestaurantCode))
            restaurant->Clear();
        selectedRestaurantCode.clear();
    }
    _LeaveBasket();
    if (!_isOnCredentialsComplete)
        StartRoutine(_SlideMainView(true));
}

void ViewControllerExtension::SelectFood(const QString& foodCode) {
    StartRoutine(_LoadFood(foodCode, {}));
}

void ViewControllerExtension::SelectFoodFromBasket(const QString& lineCode) {
    if (const BasketItem* line = FindByCode(basketItems(), lineCode))
        StartRoutine(_LoadFood(line->foodCode, lineCode));
}

Routine ViewControllerExtension::_LoadFood(QString foodCode, QString lineCode) {
    // Does nothing if a food page is already open, so a double tap cannot stack two, or if the
    // food is not on offer. `lineCode` is empty unless the food was chosen from the basket.
    if (menuFoodController || !FindByCode(foods(), foodCode))
        co_return;
    const InputLock lock;
    basketController->ForceRun(false);
    selectedFoodCode = foodCode;
    menuFoodController = _Make("Food", lineCode, FoodLevel);
    co_await WaitForViews();
    co_await _Show(menuFoodController, FoodLevel);
}

bool ViewControllerExtension::canShowBasket() const {
    return hasBasket() && menuController && basket->restaurantCode == selectedRestaurantCode;
}

/// Hides the sheet, and declines the stored basket if that is on offer.
void ViewControllerExtension::_LeaveBasket() const {
    basketController->ForceRun(false);
    NotificationController::PreviousBasketNotificationController->Disable(false);
}

// There must be a basket, which `_LoadRestaurant` tests before calling. Pruning may leave nothing
// worth keeping, so `hasBasket` is asked only afterwards.
void ViewControllerExtension::FormatBasket() {
    if (basket->Prune(*basketRestaurant()))
        Toast("BASKET_CHANGED");
    if (hasBasket())
        basket->Save(Settings());
    else
        basketController->UnsetSelf();
}

void ViewControllerExtension::AddToBasket(const QList<BasketItem>& items) {
    // A basket holds one restaurant's food. Adding one line from B to a basket with three lines
    // from A leaves a new basket with that single line.
    if (!hasBasket() || basket->restaurantCode != selectedRestaurantCode)
        basket.emplace(*user, selectedRestaurantCode);
    basket->basketItems << items;
    basket->Save(Settings());
    StartRoutine(_WaitForBasket());
}

void ViewControllerExtension::UpdateBasket(const BasketItem& oldItem, const BasketItem& newItem) {
    if (!basket)
        return;
    basket->UpdateBasketItem(oldItem, newItem, Settings());
    StartRoutine(_WaitForBasket());
}

void ViewControllerExtension::RemoveFromBasket(const BasketItem& item) {
    if (basket)
        basket->RemoveBasketItem(item, Settings());
}

Routine ViewControllerExtension::_WaitForBasket() {
    const InputLock lock;
    OnBasketChanged.Invoke();
    co_await WaitForViews();
}

void ViewControllerExtension::CompleteBasket() {
    if (!hasBasket() || _CheckRestaurantWrong(basket->restaurantCode))
        return;
    if (const QString refusal = _CheckoutRefusal(); !refusal.isEmpty())
        return Toast(refusal);
    StartRoutine(_CompleteBasket());
}

/// The code of the text that says why the basket cannot be sent, if it cannot.
QString ViewControllerExtension::_CheckoutRefusal() const {
    const Restaurant& restaurant = *basketRestaurant();
    const float price = basket->price(restaurant);
    if (user->currentOrder())
        return "ORDER_IN_PROGRESS_1";
    if (basket->paymentMethod == PayByStars && restaurant.reward(*user) < StarsToPay(price))
        return "INSUFFICIENT_REWARDS";
    // Both limits are inclusive: with a minimum of 50 and a maximum of 500, prices of exactly 50
    // and 500 pass.
    if (Kurus(price) < Kurus(restaurant.minimumOrder()))
        return "INSUFFICIENT_PRICE";
    return Kurus(price) > Kurus(restaurant.maximumOrder()) ? "OVER_PRICE" : "";
}

Routine ViewControllerExtension::_CompleteBasket() {
    const InputLock lock;
    // A copy, because the basket may change or be unset during the waits, while its code and
    // payment method are needed to the end.
    const Basket sent = *basket;
    Loading loading;
    BackendCall check;
    // An earlier sending is still undecided. It must be settled before anything is sent again, or
    // the same food could be ordered twice. If the list can't be fetched, or the order is in it,
    // nothing is sent.
    if (_unconfirmed) {
        co_await check.Run(&FirebaseController::GetOrders, activeAddress()->code);
        if (check.failed() || _CheckUnconfirmed())
            co_return;
        _unconfirmed.reset();
    }

    BackendCall call;
    // Quiet because a failure here is not yet final: its text is shown only if the order is not
    // found below.
    co_await call.RunQuietly(&FirebaseController::CompleteBasket);
    if (call.failed()) {
        // Perhaps only the reply was lost, and the food is on its way.
        co_await check.RunQuietly(&FirebaseController::GetOrders, activeAddress()->code);
        if (check.failed()) {
            // Neither call gave an answer, so the basket is remembered. The listener can still
            // bring the order in, and `_CheckUnconfirmed`, called from `OnLateUpdate`, then finds
            // it.
            _unconfirmed = sent;
            Firebase().ListenOrders(activeAddress()->code);
        }
        // An order carries the code of the basket it came from, which is how the two are matched.
        if (!FindByCode(orders(), sent.code))
            co_return ShowToast(call.text());
        _unconfirmed.reset();
        CountAsOrdered(sent);
    }
    loading.Release();

    _Follow(user->currentOrder());
    Firebase().ListenRewards(activeAddress()->cityCode);
    basketController->UnsetSelf();
    co_await _ForceToOrders();
    if (sent.paymentMethod == PayByStars)
        SceneController::Populate("Prefabs/999Misc/Camera Stars", QString(), *effectsContainer, true, "Camera Stars");
}

/// Whether the order that seemed to fail has turned up after all. If so, the user is told, and its basket goes.
bool ViewControllerExtension::_CheckUnconfirmed() {
    if (!_unconfirmed || !FindByCode(orders(), _unconfirmed->code))
        return false;
    // Emptied before anything else, so that the next frame finds nothing and the order is counted
    // once.
    const Basket sent = *std::exchange(_unconfirmed, {});
    CountAsOrdered(sent);
    // The user may have started another basket since; that one stays.
    if (basket && basket->code == sent.code)
        basketController->UnsetSelf();
    Toast("ORDER_FOUND");
    NavBarController::Instance->OnNavBar.Invoke();
    return true;
}

bool ViewControllerExtension::CheckPreviousBasket() {
    const std::optional<Basket> stored = Basket::Stored(Settings());
    const Restaurant* restaurant = stored ? stored->restaurant(restaurants) : nullptr;
    // A stored basket whose code is among the orders has already been sent, so it is not offered
    // again. One that fails any of these tests is deleted from the settings.
    previousBasketNotification = restaurant && restaurant->isInConsideration(Firebase().now(), *user) &&
                                 !stored->basketItems.isEmpty() && !FindByCode(orders(), stored->code);
    if (!previousBasketNotification)
        Basket::DeleteStored(Settings());
    return previousBasketNotification;
}

bool ViewControllerExtension::CheckCurrentOrder() {
    if (!user->currentOrder())
        return false;
    _Follow(user->currentOrder());
    StartRoutine(_ForceToOrders());
    return true;
}

bool ViewControllerExtension::CheckRating(Ref<SceneObject> originObject, const QString& originData) {
    const auto due = std::ranges::find_if(orders(), [](const Order& one) { return one.needsRating(Firebase().now()); });
    if (due == orders().end())
        return false;
    fullScreenController->ShowRating(QString(due->code), std::move(originObject), originData);
    return true;
}

/// Listens to this order, or to none. The status that it has now is not announced.
void ViewControllerExtension::_Follow(const Order* followed) {
    speedController->SetActive(followed);
    const QString code = followed ? followed->code : QString();
    // The code is replaced and compared in one step. Following the same order again stops here, so
    // its listeners are not started twice; following none stops here too, after the code has been
    // emptied.
    if (std::exchange(orderCode, code) == code || !followed)
        return;
    orderStatus = followed->orderStatus;
    Firebase().ListenBasket(followed->restaurant.code, code);
    // A summary does not say how the order is paid.
    if (followed->isMini || followed->paymentMethod == PayByStars)
        Firebase().ListenRewardsSpent();
}

// What the user is told unasked waits until the screen is at rest.
void ViewControllerExtension::OnLateUpdate() {
    if (InteractibilityController::IsLocked())
        return;
    // Signed in or not: the settings hold the login too.
    if (IsReady)
        _SayIfUnsaved();
    if (!user)
        return;
    // Taken and cleared together, so each successful `CheckPreviousBasket` leads to one offer.
    if (std::exchange(previousBasketNotification, false))
        NotificationController::PreviousBasketNotificationController->Enable({}, false);

    _CheckUnconfirmed();

    const Order* followed = order();
    // The new status is stored as it is compared, so a change is announced once. If PREPARING
    // turns to TRANSFERRING and then COMPLETE while input is locked, only COMPLETE is told.
    if (followed && std::exchange(orderStatus, followed->orderStatus) != followed->orderStatus) {
        if (const QString announcement = AnnouncementOf(*followed); !announcement.isEmpty())
            ShowToast(announcement);
    }
    // Comes after the announcement, so that an order's last status is still told before another
    // order, or none, is followed.
    if (!followed || followed->isPrevious())
        _Follow(user->currentOrder());
}
