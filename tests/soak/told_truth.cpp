/*
 * Compares what the app shows about storing with what the backend and the phone's settings really
 * hold, and fails the phone where they disagree. Each check looks at the address, though only at
 * rest, then at the settings, and last adds the elapsed time to the unsaved time, which the next
 * check judges. OnLaunch has to open each run of the app, or one run's state would count against
 * the next; the totals for the report carry on across runs.
 */
#include "soak/told_truth.h"

#include "local_backend/paths.h"
#include "widgets/notification_controller.h"

namespace soak {

void ToldTruth::OnLaunch() {
    _checkedAddress.clear();
    _unsavedAtRest = 0;
    _isUnsavedSaid = _isUnsavedShown = false;
    _isRefusalShown = false;
    _lastCheck = _now();
}

void ToldTruth::Check() {
    // Taken before the early return, so that time spent starting up is not counted later as time
    // at rest.
    const double elapsed = _now() - std::exchange(_lastCheck, _now());
    if (!ViewControllerExtension::Instance || !ViewControllerExtension::IsReady)
        return;
    const bool isAtRest = !InteractibilityController::IsLocked();
    if (isAtRest)
        _CheckAddress();
    _CheckSettings(isAtRest);
    // The app says it once the screen is at rest and no other message shows.
    const NotificationController& toast = *NotificationController::SimpleTimedNotificationController;
    const bool isOtherShown = toast.state && toast.text->text() != AppStrings::Get("SETTINGS_UNSAVED");
    // Another message only pauses the count. With checks 0.25 s apart, twelve add up to 3.0 s,
    // which is not yet over the limit; the thirteenth makes it 3.25 s, and the fourteenth fails.
    if (isAtRest && !isOtherShown && !_isUnsavedSaid && !_phone.device().settings.isSaved())
        _unsavedAtRest += elapsed;
    const bool isRefusalShown = _phone.Sees(AppStrings::Get("ADDRESS_NOT_SAVED"));
    // Counts appearances, not checks: a message that stays up for ten checks adds one.
    _addressesRefused += isRefusalShown && !std::exchange(_isRefusalShown, isRefusalShown);
    _isRefusalShown = isRefusalShown;
}

QString ToldTruth::Report() const {
    return QString("told: %1 times an address not stored, %2 times settings not stored")
        .arg(_addressesRefused)
        .arg(_unsavedSaid);
}

/// An address that a verified user switches to is one that the backend holds, once the app is at rest. Until the
/// phone is verified, the app keeps the address to itself.
void ToldTruth::_CheckAddress() {
    const ViewControllerExtension& root = *ViewControllerExtension::Instance;
    if (!root.user || root.user->activeAddressCode == _checkedAddress)
        return;
    const QString code = root.user->activeAddressCode;
    if (!Firebase().isFullComplete()) {
        // Remembered though unchecked, so that verification alone does not bring this address up
        // for a check.
        _checkedAddress = code;
        return;
    }
    const auto stored = _phone.backend->Document(local_backend::UserPath(Firebase().firebaseUser->code));
    const auto user = stored ? codec::FromJson<User>(*stored) : std::nullopt;
    // The code is not remembered here, so the next check at rest asks again.
    if (!user)
        return;
    if (!code.isEmpty() && !FindByCode(user->addresses, code))
        _phone.Fail(QString("The app shows the address %1, which the backend has not stored.").arg(code));
    _checkedAddress = code;
}

void ToldTruth::_CheckSettings(bool isAtRest) {
    const bool isUnsavedShown = _phone.Sees(AppStrings::Get("SETTINGS_UNSAVED"));
    if (isUnsavedShown && !std::exchange(_isUnsavedShown, isUnsavedShown) && wasDiskFull && !wasDiskFull())
        _phone.Fail("The app says that the settings cannot be stored, though the disk has had room for them.");
    _isUnsavedShown = isUnsavedShown;
    const bool isSaved = _phone.device().settings.isSaved();
    if (isSaved) {
        _isUnsavedSaid = false;
        _unsavedAtRest = 0;
        return;
    }
    if (!_isUnsavedSaid && isUnsavedShown) {
        // Holds until the settings are saved, even after the message has gone.
        _isUnsavedSaid = true;
        ++_unsavedSaid;
    }
    if (isAtRest && !_isUnsavedSaid && _unsavedAtRest > SecondsAtRestToSayIt)
        _phone.Fail("The settings cannot be stored, and the app has not said so.");
}

} // namespace soak
