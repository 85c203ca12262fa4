/*
 * Fills the address form, takes in its two texts and saves them. The name is typed in place, while
 * the details go out to the full screen text field and return through OnDetailsClosed. Submit
 * starts the saving routine, which ends by calling _OnSaved and popping the screen; a failure
 * leaves the form open.
 */
#include "screens/addresses/address_form.h"

#include "widgets/widgets.h"

void AddressForm::SetSelf(const QString&) {
    neighbourhood->text = CultureInfo_TR.toUpper(Root().activeAddress()->neighbourhoodName);
    // Submitting the name leads on to the details while they are empty, and sends the form once
    // they are filled.
    addressName->onSubmit.Add(this, [this] { details->text().isEmpty() ? Details() : Submit(); });
}

void AddressForm::Details() {
    if (!InteractibilityController::AllowInput())
        return;
    FullScreenHost& host = *Root().fullScreenController;
    host.OnTextFieldClosed.AddOnce(this, [this](const QString& value) { OnDetailsClosed(value); });
    host.ShowTextField(details->text(), AppStrings::Get("DETAILS"), details->font(), details->color(), DetailsLimit);
}

void AddressForm::OnDetailsClosed(const QString& value) {
    details->text = value.trimmed();
    details->object().SetActive(!details->text().isEmpty());
    detailsHint->SetActive(details->text().isEmpty());
}

void AddressForm::Submit() {
    if (InteractibilityController::AllowInput() && simpleButtonController->isActive)
        StartRoutine(_Submit());
}

bool AddressForm::_CanClose() const {
    return !KeyboardFollower::IsKeyboardVisible();
}

Routine AddressForm::_Move(bool state) {
    co_await OverlayScreen::_Move(state);
    if (state)
        OfferFocus(*addressName);
}

Routine AddressForm::_Submit() {
    const QString name = FormatText(CultureInfo_TR, addressName->text().trimmed());
    if (name.isEmpty() || details->text().isEmpty())
        co_return Toast("FILL_ALL_BOXES");

    const InputLock lock;
    addressName->SetText(name);
    shine->SetActive(true);
    BackendCall call;
    co_await call.RunQuietly(&FirebaseController::SaveAddresses, name, details->text());
    shine->SetActive(false);
    if (call.failed())
        co_return ShowToast(call.text());
    _OnSaved();
    Root().Pop(false);
}

void FirstAddressController::Toggle() {
    if (!InteractibilityController::AllowInput())
        return;
    proceduralAnimator->AnimatedToggle();
    // Submit reads this button's isActive, so the box decides whether the form can be sent.
    simpleButtonController->Toggle(proceduralAnimator->state ? BoolExtender::TRUE : BoolExtender::FALSE);
}

void FirstAddressController::_OnSaved() {
    AddressForm::_OnSaved();
    // BasketController listens to this event and shows itself again, after its address check had
    // hidden it to open this form.
    Root().OnBasketChanged.Invoke();
}
