#pragma once

#include "shell/shell.h"

class SimpleButtonController;

/// Asks for the name and the details of the active address, before the first order to it.
class AddressForm : public OverlayScreen {
public:
    static constexpr int NameLimit = 24;
    static constexpr int DetailsLimit = 200;

    Ref<InputField> addressName;
    Ref<Text> neighbourhood;
    Ref<Text> details;
    Ref<SceneObject> detailsHint; ///< stands in for empty details
    Ref<SceneObject> shine;
    Ref<SimpleButtonController> simpleButtonController; ///< submits

    void SetSelf(const QString& data) override;
    /// Opens the details in the text field overlay.
    void Details();
    void OnDetailsClosed(const QString& value);
    void Submit();

protected:
    using OverlayScreen::OverlayScreen;

    virtual void _OnSaved() { Root().OnActiveAddressChanged.Invoke(); }

private:
    bool _CanClose() const override;
    Routine _Move(bool state) override;

    Routine _Submit();
};

/// The form of a user who has no full address yet. It submits only once its box is ticked.
class FirstAddressController final : public AddressForm {
public:
    FirstAddressController() : AddressForm("FirstAddress") {}

    Ref<ProceduralAnimator> proceduralAnimator; ///< the box

    void Toggle();

private:
    void _OnSaved() override;
};

class MoreAddressController final : public AddressForm {
public:
    MoreAddressController() : AddressForm("MoreAddress") {}
};
