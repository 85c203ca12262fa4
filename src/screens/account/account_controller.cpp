/*
 * Fills the account page from the user's data and answers its buttons. Filling masks the password
 * again and shows one of two pieces both for the inviter and for the scores. Deletion goes from
 * the button through a confirmation to a routine that calls the backend.
 */
#include "screens/account/account_controller.h"

#include "model/saved_login.h"
#include "widgets/widgets.h"

void AccountController::RunPassword() {
    if (InteractibilityController::AllowInput())
        _ShowPassword(!_isPasswordShown);
}

void AccountController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

// Skips the input check that Run makes, for callers that have to go ahead regardless.
void AccountController::ForceRun() {
    if (Root().user->isQRCodeComplete())
        Root().SelectRestaurantInviterRestaurant();
    else
        Root().fullScreenController->ShowQRCode();
}

void AccountController::RunDelete() {
    if (!InteractibilityController::AllowInput())
        return;
    // An order under way ends the attempt before the question is asked, so the user sees only the
    // toast.
    if (Root().user->currentOrder())
        return Toast("ORDER_IN_PROGRESS_3");
    Ask(this, "DELETE", [this](bool value) { OnRunDeleteResponse(value); });
}

void AccountController::OnRunDeleteResponse(bool value) {
    if (value)
        StartRoutine(_RunDeleteFinalise());
}

Routine AccountController::_SetSelf() {
    const User& user = *Root().user;
    email->text = Firebase().firebaseUser->email;
    phone->text = FormatPhone(user.phone);
    _ShowPassword(false);
    _ShowInviter(user);
    _ShowScores(user);
    sheet->ForceRun();
    co_return;
}

void AccountController::_ShowPassword(bool isShown) {
    _isPasswordShown = isShown;
    const QString saved = SavedLogin::Load(CurrentDevice()).savedPassword;
    // The mask has one dot for each UTF-16 unit of the saved password: `abc123` gives six, and an
    // empty one gives none.
    password->text = isShown ? saved : QString(saved.size(), u'•');
    image->sprite = isShown ? invisible : visible;
}

void AccountController::_ShowInviter(const User& user) {
    scan->SetActive(!user.isQRCodeComplete());
    restaurant->SetActive(user.isQRCodeComplete());
    // The restaurant may still be null here, even for a user whose QR step is complete, hence the
    // fallback name and the placeholder logo.
    restaurant_Name->text =
        CultureInfo_TR.toUpper(user.inviterRestaurant ? user.inviterRestaurant->name : AppStrings::Get("NOT_LOADED"));
    restaurant_Logo->sprite = user.inviterRestaurantLogo ? user.inviterRestaurantLogo : LogoPlaceholder();
}

void AccountController::_ShowScores(const User& user) {
    message->SetActive(!user.hasRatings());
    scores->SetActive(user.hasRatings());
    score_Taste->text = FigureMarkup(FormatNumber(user.tasteScore, false));
    score_Portion->text = FigureMarkup(FormatNumber(user.portionScore, false));
    score_Rewards->text = FigureMarkup(FormatNumber(user.rewardsSpent, true));
}

Routine AccountController::_RunDeleteFinalise() {
    using enum ViewControllerExtension::Deletion;
    // Lives in the routine's frame, so input stays locked across the waits below until the routine
    // ends.
    const InputLock lock;
    co_await Root().Uncreate(Begun);
    BackendCall call;
    co_await call.RunQuietly(&FirebaseController::Delete);
    ShowToast(call.failed() ? call.text() : AppStrings::Get("DELETE_COMPLETE"));
    // The outcome of the call decides whether the deletion announced by Begun closes as Failed or
    // as Done.
    co_await Root().Uncreate(call.failed() ? Failed : Done);
}
