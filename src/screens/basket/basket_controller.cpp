/*
 * Runs the basket from hidden strip to open sheet to receipt. A change of the basket arrives in
 * OnBasketChanged, which refreshes the content with SetSelf and then shows the strip through
 * ForceRun. The sheet reports its opening and collapsing through OnWelcomed and OnDismissed, and
 * the background's active flag serves as the record of which it is. Create and Complete first pass
 * the address and invitation checks. _isFullScreen outlives a hiding of the basket, so that the
 * receipt can come back with it.
 */
#include "screens/basket/basket_controller.h"

#include "screens/basket/basket_order_food_controller.h"
#include "screens/basket/receipt.h"
#include "widgets/widgets.h"

namespace {

constexpr float TotalSize = 133;
constexpr int NoteLimit = 100;
constexpr float PlaceholderAlpha = 0.5f;

/// The order that sending the basket would make.
Order Draft() {
    // The basket, its restaurant and the active address are all dereferenced, so each must exist
    // before a draft is made. The time is read anew on each call.
    return {*Root().basket, *Root().basketRestaurant(), *Root().activeAddress(), {}, Firebase().now()};
}

} // namespace

void BasketController::SetSelf(bool isFull) {
    if (!Root().hasBasket())
        return UnsetSelf();
    // A new basket starts from 0; a later change counts on from the price shown.
    if (std::exchange(_isInit, false))
        _ShowPrice(0);
    // Stopping the old count keeps two routines from writing the price at once. If a count from 0
    // to 120 is stopped at 80 by a new total of 150, the next one runs from 80 to 150.
    _count.Stop();
    _count = StartRoutine(_SetSelfPrice(Root().basket->price(*Root().basketRestaurant())));
    if (!isFull)
        return;
    SceneController::Populate(BasketOrderFoodController::BasketFolder + "Food", CodesOf(Root().basketItems()),
                              *foodsContainerMain, true, "Food");
    scrollRectInterceptor->Reset();
    // Called directly, so that the background and the logo match the collapsed sheet after the
    // reset.
    OnDismissed();
}

void BasketController::UnsetSelf() {
    // Both flags are cleared before hiding, so the next basket counts up from 0 and does not open
    // with a receipt.
    _isInit = true;
    _isFullScreen = false;
    Root().basket.reset();
    CurrentDevice().settings.Delete(Basket::Setting);
    ForceRun(false);
}

void BasketController::ForceRun(bool state) {
    // Hiding is refused only when already hidden; showing also needs canShowBasket.
    if (state == _state || (state && !Root().canShowBasket()))
        return;
    _state = state;
    _move.Stop();
    _move = StartRoutine(_Run(state));
}

void BasketController::OnBasketChanged() {
    StartRoutine(_OnBasketChanged());
}

void BasketController::Run() {
    if (!InteractibilityController::AllowInput())
        return;
    // An active background means the sheet is open, so this tap collapses it; otherwise it opens
    // it.
    if (background->activeSelf())
        scrollRectInterceptor->BasketSpecial();
    else
        scrollRectInterceptor->ForceRun();
}

void BasketController::OnWelcomed() {
    background->SetActive(true);
    logo->Animate(true);
}

void BasketController::OnDismissed() {
    background->SetActive(false);
    logo->Animate(false);
}

void BasketController::OnFoodRan(Ref<BasketOrderFoodController> line) {
    // At most one drawer is meant to stay open. When line B opens after A, A is closed; when A
    // closes itself, null is stored and there is nothing else to close.
    const Ref<BasketOrderFoodController> previous = std::exchange(_basketOrderFoodController, line);
    if (line && previous && previous != line)
        previous->Close();
}

void BasketController::Create() {
    if (InteractibilityController::AllowInput() && _PassesGates()) {
        // Set only once the checks have passed. If Complete later fails the address check, the
        // flag is still true, and _Run reopens the receipt when the basket returns.
        _isFullScreen = true;
        StartRoutine(_Create());
    }
}

void BasketController::Uncreate() {
    if (InteractibilityController::AllowInput()) {
        _isFullScreen = false;
        StartRoutine(_Uncreate());
    }
}

void BasketController::Complete() {
    if (InteractibilityController::AllowInput() && _PassesGates())
        Root().CompleteBasket();
}

void BasketController::Notes() {
    if (!InteractibilityController::AllowInput())
        return;
    FullScreenHost& host = *Root().fullScreenController;
    const QString& note = Root().basket->notes;
    host.OnTextFieldClosed.AddOnce(this, [this](const QString& value) { OnNotesClosed(value); });
    // The default note is a placeholder, so the field opens empty instead of offering it for
    // editing. The full alpha undoes the fading that _PrintNote gives it.
    host.ShowTextField(note == DefaultBasketNote ? QString() : note, AppStrings::Get("NOTES"), receipt->notes->font(),
                       receipt->notes->color().WithAlpha(1), NoteLimit);
}

void BasketController::OnNotesClosed(const QString& value) {
    if (!Root().basket) // it has turned out to be ordered already
        return;
    Root().basket->Notes(value, CurrentDevice().settings);
    _PrintNote();
}

void BasketController::PaymentMethod(int value) {
    if (!InteractibilityController::AllowInput())
        return;
    Root().basket->PaymentMethod(value, CurrentDevice().settings);
    for (int method = 0; method < std::ssize(receipt->paymentMethods); ++method)
        receipt->paymentMethods[method]->Animate(method == value);
    // The payment method decides whether the next reward is shown, so this line has to be printed
    // again.
    _PrintStars();
}

Routine BasketController::_OnBasketChanged() {
    SetSelf(true);
    // The event may come from a screen that still holds an InputLock, as the first address form
    // does, so showing the basket waits until input is allowed.
    co_await Until(InteractibilityController::AllowInput);
    ForceRun(true);
}

Routine BasketController::_SetSelfPrice(float price) {
    // While the strip is hidden the count starts half a second late, so that less of it is lost
    // before the strip appears.
    if (!_state)
        co_await Constants::WaitForHalfSecond;
    co_await LerperController::Lerp(motion::Overlay, _currentPrice, price, [this](float value) { _ShowPrice(value); });
}

void BasketController::_ShowPrice(float price) {
    _currentPrice = price;
    priceMain->text = PriceMarkup(price, TotalSize) + "₺";
}

Routine BasketController::_Run(bool state) {
    const InputLock lock;
    SceneObject& content = object().child(0);
    Animation& animation = *object().Get<Animation>();
    if (state) {
        // The content is activated before its clip plays, and on the way out it is deactivated
        // only after the clip has played backwards.
        content.SetActive(true);
        // An open sheet lost its back action when it was hidden.
        if (background->activeSelf())
            scrollRectInterceptor->ForceRun();
        co_await Seconds(AnimationHelper::Play(animation, Clip));
        if (_isFullScreen)
            co_await _Create();
    } else {
        // The receipt is closed first. This calls _Uncreate and not Uncreate, which would clear
        // _isFullScreen and keep the receipt from coming back.
        if (fullScreenGameObjectController->object().activeSelf())
            co_await _Uncreate();
        co_await Seconds(AnimationHelper::PlayBackwards(animation, Clip));
        content.SetActive(false);
    }
}

bool BasketController::_PassesGates() {
    ViewControllerExtension& root = Root();
    if (!root.activeAddress()->isFull()) {
        ForceRun(false);
        // One full address among the user's others is enough for the shorter form without the box.
        std::ranges::any_of(root.addresses(), &Address::isFull) ? root.MoreAddress() : root.FirstAddress();
        return false;
    }
    if (!root.user->isQRCodeComplete()) {
        root.fullScreenController->ShowQRCode();
        return false;
    }
    return true;
}

Routine BasketController::_Create() {
    const InputLock lock;
    // The back action goes through Uncreate, with its input check and flag. The code is kept so
    // that _Uncreate can take the action out of the queue again.
    _backButtonCode = BackButtonController::Queue(this, [this] { Uncreate(); });
    receipt->Print(Draft(), BasketOrderFoodController::BasketFolder + "ReceiptFood", CodesOf(Root().basketItems()));
    _PrintNote();
    _PrintStars();
    const float seconds = fullScreenGameObjectController->SetActive(true);
    receipt->scrollRect->SetNormalizedPosition(1);
    co_await Seconds(seconds);
}

Routine BasketController::_Uncreate() {
    const InputLock lock;
    BackButtonController::Unqueue(_backButtonCode);
    co_await Seconds(fullScreenGameObjectController->SetActive(false));
}

void BasketController::_PrintNote() {
    Text& notes = *receipt->notes;
    notes.text = Root().basket->notes.isEmpty() ? DefaultBasketNote : Root().basket->notes;
    // Compares the text just set, so a typed note equal to the default one is faded as well.
    notes.color = notes.color().WithAlpha(notes.text() == DefaultBasketNote ? PlaceholderAlpha : 1);
}

void BasketController::_PrintStars() {
    const Basket& basket = *Root().basket;
    const Restaurant& restaurant = *Root().basketRestaurant();
    receipt->PrintStars(Draft(), "REWARDS_CURRENT_NEGATIVE", "REWARDS_CURRENT_POSITIVE");
    nextReward->text = QString("%1 yıldız daha kazanmaktan %2₺ uzaksınız!")
                           .arg(restaurant.rewardPayment)
                           .arg(basket.nextReward(restaurant));
    // Hidden when the basket is paid with stars or the restaurant gives no rewards.
    nextReward->object().SetActive(basket.paymentMethod != PayByStars && restaurant.usesReward);
}
