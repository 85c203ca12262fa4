/*
 * Keeps the address pill in step with the active address, and leads a press to the address list or
 * the city picker. Enabling the component and a change of address both start the same refresh.
 */
#include "screens/addresses/address_button_controller.h"

#include "shell/shell.h"
#include "widgets/widgets.h"

void AddressButtonController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

// The checks go in order: a pending rating, then a running order, then a basket, which needs the
// user's consent before it is dropped.
void AddressButtonController::ForceRun() {
    if (Root().CheckRating(object(), RatingOrigin))
        return;
    if (Root().user->currentOrder())
        Toast("ORDER_IN_PROGRESS_2");
    else if (Root().hasBasket())
        Ask(this, "ADDRESS_CHANGE", [this](bool value) { OnRunResponse(value); });
    else
        _RunFinalise();
}

void AddressButtonController::OnActiveAddressChanged() {
    StartRoutine(_SetSelf());
}

void AddressButtonController::OnRunResponse(bool value) {
    if (!value)
        return;
    Root().basketController->UnsetSelf();
    _RunFinalise();
}

void AddressButtonController::OnCreated() {
    Root().OnActiveAddressChanged.Add(this, &AddressButtonController::OnActiveAddressChanged);
}

Routine AddressButtonController::_SetSelf() {
    // The component can be enabled before the data is there, so the address is read only after
    // this wait.
    co_await Until([] { return bool(ViewControllerExtension::IsReady); });
    const Address* address = Root().activeAddress();
    object().Get<CanvasGroup>()->SetShown(address != nullptr);
    if (address)
        object().GetInChildren<Text>()->text =
            CultureInfo_TR.toUpper(address->isFull() ? address->name : address->neighbourhoodName) + ' ';
}

void AddressButtonController::_RunFinalise() {
    // With no complete address, or no address at all, the user goes straight to the cities.
    if (std::ranges::any_of(Root().addresses(), &Address::isFull))
        Root().Addresses();
    else
        Root().Push("Cities");
}
