#pragma once

#include "shell/shell.h"

class AddressController;

/// The user's addresses. The one chosen becomes the active one once the list has closed.
class AddressesController final : public OverlayScreen {
public:
    AddressesController() : OverlayScreen("Addresses") {}

    Ref<ScrollView> scrollRect;

    void SetSelf(const QString& data) override;
    void Choose(const AddressController& row);
    void NewAddress();

private:
    Routine _Move(bool state) override;
    void _OnClosed() override;

    bool _isSwitching() const { return !_chosen.isEmpty() && _chosen != _original; }
    Routine _NewAddress();

    QString _original;
    QString _chosen; ///< empty unless a row was tapped
};
