#include "screens/overlays/rating_panel.h"

#include "screens/addresses/address_button_controller.h"
#include "screens/food/menu_food_controller.h"
#include "screens/overlays/order_panel.h"
#include "shell/shell.h"

void RatingPanel::Show(const QString& orderCode, Ref<SceneObject> originObject, const QString& originData) {
    _ratingCode = orderCode;
    _originObject = originObject;
    _originData = originData;
    Choose(taste, RatingScale::None);
    Choose(portion, RatingScale::None);
    StartRoutine(_Open());
}

void RatingPanel::Choose(RatingScale& scale, int step) {
    scale.chosen = step;
    for (int i = 0; i < RatingScale::Steps; ++i)
        scale.steps[i]->color = i == step ? color::Gold : color::Paper;
    const bool isComplete = taste.chosen != RatingScale::None && portion.chosen != RatingScale::None;
    sendButton->Toggle(isComplete ? BoolExtender::TRUE : BoolExtender::FALSE);
}

void RatingPanel::Send() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Send());
}

Routine RatingPanel::_Open() {
    const InputLock lock;
    const RestaurantMini restaurant = FindByCode(Root().orders(), _ratingCode)->restaurant;
    name->text = CultureInfo_TR.toUpper(restaurant.name);
    Loading loading;
    co_await LoadLogo(logo, restaurant.code);
    loading.Release();
    co_await _Show(BackKey::Ignored);
}

Routine RatingPanel::_Send() {
    InputLock lock;
    BackendCall call;
    co_await call.Run(&FirebaseController::SetRating, _ratingCode, RatingScale::ScoreOf(taste.chosen),
                      RatingScale::ScoreOf(portion.chosen));
    if (call.failed())
        co_return;
    NavBarController::Instance->OnNavBar.Invoke();
    co_await _Hide();
    lock.Release();

    if (Root().CheckRating(_originObject, _originData))
        co_return;
    co_await Constants::WaitForHalfSecond;
    _Resume();
}

void RatingPanel::_Resume() const {
    if (!_originObject)
        return;
    if (_originData == AddressButtonController::RatingOrigin)
        _originObject->Get<AddressButtonController>()->Run();
    else if (_originData == OrderPanel::RatingOrigin)
        _originObject->Get<OrderPanel>()->RunAction();
    else if (_originData == MenuFoodController::RatingOrigin)
        _originObject->Get<MenuFoodController>()->Submit();
}
