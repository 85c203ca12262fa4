/*
 * Shows one food line of a basket or an order and, in the basket, lets the user edit, repeat or
 * remove it. SetSelf splits the datum into codes, and orderItem looks the line up by them each
 * time, so nothing of the line itself is stored here. Drawer changes go through _Slide, while
 * ForceRun also tells the BasketController, which closes the line opened before.
 */
#include "screens/basket/basket_order_food_controller.h"

#include "screens/basket/basket_controller.h"
#include "screens/basket/detail_rows.h"
#include "widgets/widgets.h"

void BasketOrderFoodController::SetSelf(const QString& data) {
    // For an order, "L1%O7" gives the line code L1 and the order code O7. The split is at the last
    // "%", so a line code may itself contain one.
    _primaryCode = isOrder ? data.section('%', 0, -2) : data;
    _secondaryCode = isOrder ? data.section('%', -1) : QString();

    const OrderItem line = orderItem();
    name->text = CultureInfo_EN.toUpper(line.food.name);
    price->text = FormatPrice(line.food.price);
    if (line.combo)
        _List("SelectedCombo", "SelectedCombo", {line.combo->code});
    // Removed and added ingredients share a template; the row name passed here is what the detail
    // row later reads to tell them apart.
    _List("RemovedAddedIngredient", RemovedAddedIngredientController::RemovedName, CodesOf(line.removedIngredients));
    _List("RemovedAddedIngredient", RemovedAddedIngredientController::AddedName, CodesOf(line.addedIngredients));
    // Choices with a price come first, then the free ones.
    _ListCustoms(line.customs, false);
    _ListCustoms(line.customs, true);
    // Checked after all lists are filled, so a food without choices leaves no empty container.
    detailsContainer->SetActive(detailsContainer->childCount() > 0);
}

OrderItem BasketOrderFoodController::orderItem() const {
    // Both codes must still be found among the orders, as the results are dereferenced at once.
    if (isOrder)
        return *FindByCode(FindByCode(Root().orders(), _secondaryCode)->orderItems, _primaryCode);
    return {basketItem(), *Root().basketRestaurant()};
}

void BasketOrderFoodController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void BasketOrderFoodController::ForceRun() {
    // _state still holds the old value here: an open drawer is about to close, so null is
    // reported.
    object().GetInParents<BasketController>()->OnFoodRan(_state ? nullptr : this);
    StartRoutine(_Slide(!_state));
}

void BasketOrderFoodController::Close() {
    if (_state)
        StartRoutine(_Slide(false));
}

void BasketOrderFoodController::Edit() {
    if (InteractibilityController::AllowInput())
        Root().SelectFoodFromBasket(_primaryCode);
}

void BasketOrderFoodController::Repeat() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Repeat());
}

void BasketOrderFoodController::Remove() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Remove());
}

void BasketOrderFoodController::_List(const QString& row, const QString& rowName, QStringList data) {
    // A spacer goes before each group but the first. It is added only to a group that has rows, so
    // empty groups leave no gap.
    if (!data.isEmpty() && detailsContainer->childCount() > 0)
        data.prepend(DetailRowController::SpacerDatum);
    SceneController::Populate((isOrder ? OrderFolder : BasketFolder) + row, data, *detailsContainer, false, rowName);
}

void BasketOrderFoodController::_ListCustoms(const QList<CustomMini>& customs, bool areFree) {
    QStringList data;
    QString groupCode;
    for (const CustomMini& custom : customs) {
        if ((custom.price == 0) != areFree)
            continue;
        // Puts a spacer between groups. Group codes A, A, B give two rows, a spacer and a third
        // row; the first row gets none because data is still empty. Customs skipped above do not
        // touch groupCode.
        if (std::exchange(groupCode, custom.secondaryCode) != custom.secondaryCode && !data.isEmpty())
            data << DetailRowController::SpacerDatum;
        data << CustomCode(custom.primaryCode, custom.secondaryCode);
    }
    _List("SelectedCustom", "Custom", data);
}

Routine BasketOrderFoodController::_Slide(bool state) {
    const InputLock lock;
    // Set before the animation, because resize reads it and scrolls the drawer into view only
    // while opening.
    _state = state;
    const auto resize = [this](float height) {
        drawer->rect.sizeDelta = {0, height};
        if (_state) {
            Scene::Current().UpdateLayout();
            object().GetInParents<ScrollView>()->Reveal(*drawer);
        }
    };
    // Starts from the present height, so a drawer that is already closed just stays at 0.
    co_await LerperController::Lerp(motion::Overlay, drawer->rect.sizeDelta().y, state ? DrawerHeight : 0, resize);
}

Routine BasketOrderFoodController::_Repeat() {
    const InputLock lock;
    co_await _Slide(false);

    BasketItem copy = basketItem();
    // The copy needs a code of its own, since rows find their line by code alone.
    copy.code = NewShortCode();
    // The item must be in the basket before its row is made, because the row looks it up there.
    Root().basket->AddBasketItem(copy, CurrentDevice().settings);
    SceneController::Populate(BasketFolder + "Food", copy.code, *object().parent(), false, "Food");
    object().GetInParents<BasketController>()->SetSelf(false);
}

Routine BasketOrderFoodController::_Remove() {
    const InputLock lock;
    co_await _Slide(false);

    // From here on basketItem() can no longer find this line, so the steps below work on the scene
    // object only.
    Root().RemoveFromBasket(basketItem());
    decorations->child(RandomVariableGenerator::GetInt(0, decorations->childCount(), false)).SetActive(true);
    co_await Seconds(AnimationHelper::Play(*object().Get<Animation>(), RemovalClip));
    // False updates the total without listing the lines anew. If no basket is left, SetSelf hides
    // it altogether.
    object().GetInParents<BasketController>()->SetSelf(false);
    // Comes last, as the steps above still need the object and its parents.
    object().Destroy();
}
