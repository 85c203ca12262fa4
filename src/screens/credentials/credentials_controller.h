#pragma once

#include "screens/credentials/credential_panel.h"
#include "shell/shell.h"

class TermsController;

/// Signs the user in, or registers the user and verifies a phone, on four panels that lie side by side.
class CredentialsController final : public OverlayScreen {
public:
    /// From left to right.
    enum PanelType { LoginPanel, RegisterPanel, PhonePanel, VerifyPanel };

    CredentialsController() : OverlayScreen("Credentials") {}

    Ref<SceneObject> horizontalRectTransform; ///< the strip of the panels
    CredentialPanel login;
    CredentialPanel register_;
    CredentialPanel phone;
    CredentialPanel verify;
    Ref<Text> sentTo; ///< names the number that has the code
    Ref<TermsController> privacy;
    Ref<ProceduralAnimator> proceduralAnimator; ///< the consent

    /// `data` is the number of the first panel.
    void SetSelf(const QString& data) override;

    void GoToLogin() { _Start(_Go(LoginPanel)); }
    void GoToRegister() { _Start(_Go(RegisterPanel)); }
    void GoToPhone() { _Start(_Go(PhonePanel)); }
    void Login() { _Start(_Submit(&CredentialsController::_Login)); }
    void Register() { _Start(_Submit(&CredentialsController::_Register)); }
    void Phone() { _Start(_Submit(&CredentialsController::_Phone)); }
    void Verify() { _Start(_Submit(&CredentialsController::_Verify)); }
    /// Takes the consent back, or opens the privacy text, which alone can give it.
    void ToggleStart();
    void Focus();

private:
    bool _CanClose() const override;
    Routine _Move(bool state) override;

    const CredentialPanel& _Panel(PanelType type) const;
    const CredentialPanel& _panel() const { return _Panel(_type); }
    void _Chain(const CredentialPanel& panel, void (CredentialsController::*submit)());
    void _Start(Routine routine);
    void _Place(float x);
    void _OpenPrivacy();
    Routine _Go(PanelType type);

    Routine _Submit(Routine (CredentialsController::*step)());
    Routine _Login();
    Routine _Register();
    Routine _Phone();
    Routine _Verify();
    /// The text's code for what is wrong with the e-mail or the passwords, if anything is.
    QString _CheckAccountFields();
    Routine _Refuse(QString text);
    Routine _Conclude(BackendCall call);

    PanelType _type = RegisterPanel;
    QString _number; ///< to which the code was sent
};
