/*
 * Lists the user's active addresses by name and switches to the one tapped. Choose only notes the
 * code and pops the screen; _OnClosed compares it with the code noted in SetSelf and makes the
 * change.
 */
#include "screens/addresses/addresses_controller.h"

#include "model/sorting.h"
#include "screens/addresses/address_controller.h"

namespace {

/// A list that needs more of the screen than this scrolls.
constexpr float TallestShare = 0.5f;

} // namespace

void AddressesController::SetSelf(const QString&) {
    _original = Root().user->activeAddressCode;
    QList<Address> addresses = Root().addresses();
    addresses.removeIf([](const Address& address) { return !address.isActive; });
    SortByName(addresses, CurrentDevice().profile.culture);

    SceneObject& rows = *scrollRect->content;
    SceneController::Populate("Prefabs/000Simple/Address", CodesOf(addresses), rows, false, "Address");
    // The height of the rows is read just below, so they must be laid out first.
    Scene::Current().UpdateLayout();
    // With a root height of 2000, rows of 600 get 600, while rows of 1400 get 1000 and scroll.
    scrollRect->rect().sizeDelta = {0, std::min(rows.rect.size().y, Root().height() * TallestShare)};
}

void AddressesController::Choose(const AddressController& row) {
    _chosen = row.code();
    // Tapping the row already marked clears its mark too, but _chosen still holds its code for
    // _OnClosed.
    for (const Ref<AddressController>& each : object().GetAllInChildren<AddressController>())
        each->ForceRun(each.get() == &row && !row.isSelected());
    Root().Pop(false);
}

void AddressesController::NewAddress() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_NewAddress());
}

Routine AddressesController::_Move(bool state) {
    // Long enough to see the mark move.
    if (_isSwitching())
        co_await Constants::WaitForHalfSecond;
    co_await OverlayScreen::_Move(state);
}

void AddressesController::_OnClosed() {
    // Choosing the active address again is how a failed load is retried.
    if (_isSwitching() || (_chosen == _original && !Root().isNeighbourhoodLoaded()))
        Root().ChangeAddress(_chosen);
}

Routine AddressesController::_NewAddress() {
    const InputLock lock;
    co_await Constants::WaitForQuarterSecond;
    Root().NewAddress();
}
