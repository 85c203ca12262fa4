/*
 * Takes the user through the steps of signing in or registering. A tap is dropped while input is
 * not allowed; otherwise the step must have its fields filled, and it then runs under an input
 * lock. The steps for an account or a phone check their text before the backend is called, and the
 * emblem and a toast show how a step ended. Registration leads on to the phone and then to the
 * code, while a login or a verified code finishes at the root. `_type` names the current panel, on
 * which the shared helpers work.
 */
#include "screens/credentials/credentials_controller.h"

#include "screens/credentials/validation.h"
#include "widgets/widgets.h"

namespace {

// The strip moves against the order of the panels, with the register panel at zero. For a width of
// 1000, login is at 1000, register at 0, phone at -1000 and verify at -2000.
float StripPosition(CredentialsController::PanelType type) {
    return float(CredentialsController::RegisterPanel - type) * Root().width();
}

void DropFocus() {
    Scene::Current().input.SetFocus(nullptr);
}

} // namespace

void CredentialsController::SetSelf(const QString& data) {
    // The code panel cannot come first, as it needs a number to which a code was sent. A "3"
    // therefore opens the phone panel, and text that is no number gives 0, the login panel.
    _type = PanelType(std::clamp<int>(data.toInt(), LoginPanel, PhonePanel));
    _panel().object->SetActive(true);
    _Place(StripPosition(_type));

    _Chain(login, &CredentialsController::Login);
    _Chain(register_, &CredentialsController::Register);
    _Chain(phone, &CredentialsController::Phone);
    _Chain(verify, &CredentialsController::Verify);
    // An e-mail typed on one of these two panels is copied to the other, so it is still there
    // after a switch.
    login.email->onValueChanged.Add(this, [this](const QString& value) { register_.email->SetText(value); });
    register_.email->onValueChanged.Add(this, [this](const QString& value) { login.email->SetText(value); });
    verify.fake->onFocus.Add(this, [this] { verify.ShowCode(); });
    // The ring depends on the focus as well as on the digits, so the boxes are also redrawn when
    // editing ends.
    for (Event<QString>* event : {&verify.fake->onValueChanged, &verify.fake->onEndEdit})
        event->Add(this, [this](const QString&) { verify.ShowCode(); });
    privacy->OnAccepted.Add(this, [this] {
        proceduralAnimator->Animate(true);
        OfferFocus(register_.nextField());
    });
}

void CredentialsController::ToggleStart() {
    if (!InteractibilityController::AllowInput())
        return;
    if (proceduralAnimator->state)
        proceduralAnimator->Animate(false);
    else
        _OpenPrivacy();
}

// The boxes of the code take no typing themselves; a tap on them lands here and focuses the unseen
// field.
void CredentialsController::Focus() {
    if (InteractibilityController::AllowInput())
        verify.fake->Focus();
}

// The code panel is left by its back button, which leads to the phone panel.
bool CredentialsController::_CanClose() const {
    return !KeyboardFollower::IsKeyboardVisible() && _type != VerifyPanel;
}

Routine CredentialsController::_Move(bool state) {
    DropFocus();
    co_await OverlayScreen::_Move(state);
    if (state)
        OfferFocus(_panel().nextField());
}

const CredentialPanel& CredentialsController::_Panel(PanelType type) const {
    // The pointers stand in the order of `PanelType`, which is the index. A new panel needs the
    // same place in both.
    return *std::array{&login, &register_, &phone, &verify}[type];
}

// A finished field leads on to the next one while that is empty. Otherwise Enter submits.
void CredentialsController::_Chain(const CredentialPanel& panel, void (CredentialsController::*submit)()) {
    const auto fields = panel.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Ref<InputField>& field = fields[i];
        const Ref<InputField> next = i + 1 < fields.size() ? fields[i + 1] : nullptr;
        // This is evaluated when an event arrives, not while the chain is set up, so it sees the
        // texts of that moment.
        const auto leadsOn = [=] { return next && next->text().isEmpty() && !field->text().isEmpty(); };
        field->onEndEdit.Add(this, [=](const QString&) {
            // Editing also ends when the user goes to another field. The focus is then taken
            // already and stays where the user put it.
            if (leadsOn() && !Scene::Current().input.focus())
                next->object().GetInParents<CustomInputFieldController>()->Run();
        });
        // With an e-mail typed and the password empty, Enter leaves the move to the handler above.
        // With both filled, it submits.
        field->onSubmit.Add(this, [=, this] {
            if (!leadsOn())
                (this->*submit)();
        });
    }
}

void CredentialsController::_Start(Routine routine) {
    if (InteractibilityController::AllowInput())
        StartRoutine(std::move(routine));
}

void CredentialsController::_Place(float x) {
    horizontalRectTransform->rect.anchoredPosition = {x, 0};
}

void CredentialsController::_OpenPrivacy() {
    privacy->Open();
    DropFocus();
}

Routine CredentialsController::_Go(PanelType type) {
    if (type == _type)
        co_return;
    const InputLock lock;
    // From here on `_panel()` is the new panel, so the old one has to be remembered for the slide
    // and for hiding it.
    const PanelType former = std::exchange(_type, type);
    _panel().object->SetActive(true);
    // An earlier success leaves the emblem at the end of this clip; this puts it back to the
    // start.
    AnimationHelper::Skip(*_panel().animation, _panel().positiveClip, 0);
    // Both panels are active during the slide. From phone to login the strip travels two widths,
    // past the register panel, which stays hidden.
    co_await LerperController::Lerp(motion::Snap, StripPosition(former), StripPosition(type),
                                    [this](float x) { _Place(x); });
    _Panel(former).object->SetActive(false);
    OfferFocus(_panel().nextField());
}

Routine CredentialsController::_Submit(Routine (CredentialsController::*step)()) {
    if (!_panel().isFilled()) {
        Toast("FILL_ALL_BOXES");
        co_return OfferFocus(_panel().nextField());
    }
    // The lock lasts for the whole step, including its requests and clips. A step that changes the
    // panel awaits `_Go` itself, so the slide is part of the same routine.
    const InputLock lock;
    co_await (this->*step)();
}

Routine CredentialsController::_Login() {
    if (const QString fault = _CheckAccountFields(); !fault.isEmpty())
        co_return co_await _Refuse(AppStrings::Get(fault));

    login.shine->SetActive(true);
    BackendCall call;
    {
        // The inner block ends the button's wait before the result is shown.
        const ButtonWait waiting(*login.button);
        co_await call.RunQuietly(&FirebaseController::Login, login.email->text(), login.password->text(), false);
    }
    co_await _Conclude(call);
    if (!call.failed())
        Root().OnCredentialsComplete();
}

Routine CredentialsController::_Register() {
    // Accepting the text sets the consent but does not resume this step, so the user has to send
    // the form again.
    if (!proceduralAnimator->state)
        co_return _OpenPrivacy();
    if (const QString fault = _CheckAccountFields(); !fault.isEmpty())
        co_return co_await _Refuse(AppStrings::Get(fault));

    // The fields still take typing while the requests run.
    const QString email = register_.email->text();
    const QString password = register_.password->text();
    register_.shine->SetActive(true);
    BackendCall call;
    {
        const ButtonWait waiting(*register_.button);
        co_await call.RunQuietly(&FirebaseController::CheckEmail, email);
        // The account is requested only if the e-mail passed its check. Both requests use the same
        // `call`, so one test afterwards covers them.
        if (!call.failed())
            co_await call.RunQuietly(&FirebaseController::Register, email, password);
    }
    co_await _Conclude(call);
    if (!call.failed())
        co_await _Go(PhonePanel);
}

Routine CredentialsController::_Phone() {
    // The field is set to the normal form of the number, and the member keeps it because `_Verify`
    // has to send the same number with the code.
    _number = NormalPhone(phone.phone->text());
    phone.phone->SetText(_number);
    if (!IsValidPhone(_number))
        co_return co_await _Refuse(AppStrings::Get("INVALID_PHONE"));

    phone.shine->SetActive(true);
    BackendCall call;
    {
        const ButtonWait waiting(*phone.button);
        co_await call.RunQuietly(&FirebaseController::CheckPhone, _number);
        if (!call.failed())
            co_await call.RunQuietly(&FirebaseController::StartVerification, _number);
    }
    co_await _Conclude(call);
    if (call.failed())
        co_return;
    sentTo->text = FormatPhone(_number) + " numarasına gönderdik.";
    // Clears the digits of an earlier code before the panel appears, so that the first box is next
    // again.
    verify.fake->SetText({});
    co_await _Go(VerifyPanel);
}

// The length of the code needs no check here, since `_Submit` lets the step run only with all six
// digits.
Routine CredentialsController::_Verify() {
    verify.shine->SetActive(true);
    BackendCall call;
    {
        const ButtonWait waiting(*verify.button);
        co_await call.RunQuietly(&FirebaseController::FinishVerification, _number, verify.code());
    }
    co_await _Conclude(call);
    if (!call.failed())
        Root().OnCredentialsComplete();
}

QString CredentialsController::_CheckAccountFields() {
    const CredentialPanel& panel = _panel();
    panel.email->SetText(NormalEmail(panel.email->text()));
    if (!IsValidEmail(panel.email->text())) {
        // The faulty e-mail is not empty, so `nextField` could pass over it; the focus is
        // therefore offered to it here.
        OfferFocus(*panel.email);
        return "INVALID_EMAIL";
    }
    // The copy is needed because the fields are emptied below, before the fault is chosen. An
    // invalid password is reported as such even if both entries match; a valid one gets here only
    // if the repetition differs.
    const QString password = panel.password->text();
    if (IsValidPassword(password) && (!panel.passwordRepeat || panel.passwordRepeat->text() == password))
        return {};
    panel.password->SetText({});
    if (panel.passwordRepeat)
        panel.passwordRepeat->SetText({});
    return IsValidPassword(password) ? "INVALID_PASSWORDS" : "INVALID_PASSWORD";
}

Routine CredentialsController::_Refuse(QString text) {
    ShowToast(text);
    if (!Scene::Current().input.focus())
        OfferFocus(_panel().nextField());
    co_await Seconds(AnimationHelper::Play(*_panel().animation, _panel().negativeClip));
}

// Shows the outcome on the panel that sent the step. A change of panel has to wait until this is
// done, because `_panel()` would otherwise play the clip and switch off the shine on the wrong
// one.
Routine CredentialsController::_Conclude(BackendCall call) {
    if (call.failed()) {
        co_await _Refuse(call.text());
    } else {
        co_await Seconds(AnimationHelper::Play(*_panel().animation, _panel().positiveClip));
        co_await Constants::WaitForHalfSecond;
    }
    _panel().shine->SetActive(false);
}
