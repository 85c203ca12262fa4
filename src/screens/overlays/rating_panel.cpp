/*
 * Takes two scores for an order, sends them and then resumes what the rating interrupted. `Show`
 * stores the order and the origin, and `_Open` fills in the restaurant before the form appears.
 * The scores change only through `_SetScores`, which keeps the colours and the send button in step
 * with them. After sending, `_Resume` picks the component to run on the origin object by the text
 * in `_originData`.
 */
#include "screens/overlays/rating_panel.h"

#include "screens/addresses/address_button_controller.h"
#include "screens/food/menu_food_controller.h"
#include "screens/overlays/order_panel.h"
#include "shell/shell.h"

void RatingPanel::Show(const QString& orderCode, Ref<SceneObject> originObject, const QString& originData) {
    _ratingCode = orderCode;
    _originObject = originObject;
    _originData = originData;
    // `ScoreOf` gives 2 to 10, so 0 matches no step: the faces of an earlier rating lose their
    // gold and the send button goes off.
    _SetScores(0, 0);
    StartRoutine(_Open());
}

void RatingPanel::RunTasteScore(int value) {
    if (InteractibilityController::AllowInput())
        _SetScores(ScoreOf(value), _portionScore);
}

void RatingPanel::RunPortionScore(int value) {
    if (InteractibilityController::AllowInput())
        _SetScores(_tasteScore, ScoreOf(value));
}

void RatingPanel::RunRating() {
    if (InteractibilityController::AllowInput())
        ForceRunRating();
}

void RatingPanel::ForceRunRating() {
    StartRoutine(_Send());
}

void RatingPanel::_SetScores(int tasteScore, int portionScore) {
    _tasteScore = tasteScore;
    _portionScore = portionScore;
    for (int step = 0; step < StepCount; ++step) {
        // With a score of 8, only step 3 turns gold, as 2 * 3 + 2 = 8.
        tasteScores[step]->color = ScoreOf(step) == tasteScore ? color::Gold : color::Paper;
        portionScores[step]->color = ScoreOf(step) == portionScore ? color::Gold : color::Paper;
    }
    sendButton->Toggle(tasteScore > 0 && portionScore > 0 ? BoolExtender::TRUE : BoolExtender::FALSE);
}

Routine RatingPanel::_Open() {
    const InputLock lock;
    // A copy, because the routine is suspended while the logo loads, and a reference into the
    // orders might not outlive a change to them.
    const RestaurantMini restaurant = FindByCode(Root().orders(), _ratingCode)->restaurant;
    name->text = CultureInfo_TR.toUpper(restaurant.name);
    Loading loading;
    co_await LoadLogo(logo, restaurant.code);
    // The loading state ends before the form is shown, not at the end of the routine.
    loading.Release();
    co_await _Show(BackKey::Ignored);
}

Routine RatingPanel::_Send() {
    InputLock lock;
    BackendCall call;
    co_await call.Run(&FirebaseController::SetRating, _ratingCode, _tasteScore, _portionScore);
    // The form would wait for ever on an account whose deletion only seemed to fail.
    if (call.failed())
        co_return co_await Root().CheckDeleted();
    NavBarController::Instance->OnNavBar.Invoke();
    co_await _Hide();
    // If `CheckRating` returns true, nothing is resumed here. It is given the same origin, so the
    // interrupted action isn't lost to it.
    if (Root().CheckRating(_originObject, _originData) || !_originObject)
        co_return;

    // Input stays blocked, or the action could be taken up on a screen that the user has left meanwhile.
    co_await Constants::WaitForHalfSecond;
    // Released first, so that the resumed action starts with input allowed.
    lock.Release();
    _Resume();
}

void RatingPanel::_Resume() const {
    // Tested again, because the origin may have gone during the half second of waiting.
    if (!_originObject)
        return;
    // The text says which component to look for on the origin object. An unknown text resumes
    // nothing, so a new origin needs a branch here.
    if (_originData == AddressButtonController::RatingOrigin)
        _originObject->Get<AddressButtonController>()->Run();
    else if (_originData == OrderPanel::RatingOrigin)
        _originObject->Get<OrderPanel>()->RunAction();
    else if (_originData == MenuFoodController::RatingOrigin)
        _originObject->Get<MenuFoodController>()->Run(true);
}
