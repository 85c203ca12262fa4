/*
 * Drives the scan of an invitation code, from the camera permission to the backend call that
 * redeems it. `_Scan` gets the permission, slides to the camera page and switches the camera on; a
 * code that is read starts `_Check`, which wraps `_Redeem` so that `_timer` is set on each of its
 * returns. A redeemed code closes the panel, while a bad or failed one leaves the camera running.
 */
#include "screens/overlays/qr_code_panel.h"

#include "codec/invitation.h"
#include "gateway/www_controller.h"
#include "shell/shell.h"

using platform::Permission;

namespace {

const QString DeniedSetting = "CAMERA_DENIED";
constexpr double SecondsBetweenChecks = 2;

} // namespace

void QRCodePanel::Show() {
    pages->Skip(false);
    StartRoutine(_Show());
}

void QRCodePanel::RunQRCode(bool state) {
    if (InteractibilityController::AllowInput())
        ForceRunQRCode(state);
}

void QRCodePanel::ForceRunQRCode(bool state) {
    StartRoutine(state ? _Scan() : _Close());
}

void QRCodePanel::OnRunQRCodeClick() {
    CurrentDevice().system.OpenAppSettings();
}

void QRCodePanel::OnCodeFinished(QString data) {
    // Besides an idle checker and a visible panel, this wants a pause and a new text. After a
    // check that ended at second 10, another code is taken only past second 12. The same code
    // stays barred until a different one is checked or `_Scan` clears `_previous`.
    if (!_check && view->realActiveSelf && Scene::Current().time() - _timer > SecondsBetweenChecks && data != _previous)
        _check = StartRoutine(_Check(std::move(data)));
}

void QRCodePanel::OnCameraFault(platform::Camera::Fault fault) {
    Toast(fault == platform::Camera::Fault::Missing ? "CAMERA_MISSING" : "CAMERA_NO_PICTURE");
    camera->SetActive(false);
    pages->Animate(false);
    // With the information page back, the back key closes the panel again; `_Scan` had set it to
    // be ignored.
    if (view->realActiveSelf)
        _TakeBackKey(BackKey::Closes);
}

void QRCodePanel::OnStart() {
    // A lasting refusal is remembered only until the panel next starts, so that a permission
    // changed in the settings is noticed.
    CurrentDevice().settings.Delete(DeniedSetting);
}

Routine QRCodePanel::_Scan() {
    const InputLock lock;
    platform::Device& device = CurrentDevice();
    // The callback shares ownership of the answer, so it can still write to it if this routine has
    // ended before the answer comes.
    const auto permission = std::make_shared<std::optional<Permission>>();
    if (device.settings.Has(DeniedSetting))
        *permission = Permission::RefusedForGood;
    else
        device.system.RequestCameraPermission([permission](Permission answer) { *permission = answer; });
    co_await Until([permission] { return permission->has_value(); });

    switch (**permission) {
    case Permission::Granted:
        // A code that failed for want of a network can be tried again by opening the camera again.
        _previous.clear();
        _TakeBackKey(BackKey::Ignored);
        pages->Animate(true);
        camera->SetActive(true);
        break;
    case Permission::Refused: Toast("CAMERA_REQUIRED"); break;
    case Permission::RefusedForGood:
        // The next tap on the scan button then goes straight to the toast, without another
        // request.
        device.settings.SetInt(DeniedSetting, 1);
        Toast("CAMERA_REQUIRED_ANDROID", this, [this] { OnRunQRCodeClick(); });
    }
}

Routine QRCodePanel::_Check(QString data) {
    const InputLock lock;
    _previous = data;
    co_await _Redeem(data);
    _timer = Scene::Current().time();
}

Routine QRCodePanel::_Redeem(QString data) {
    const auto invitation = codec::Invitation::FromText(data, Firebase().settings().phoneSalt);
    if (!invitation) {
        Toast("INVALID_QR_CODE");
        co_return;
    }
    const Loading loading;
    BackendCall call;
    co_await call.Run(&FirebaseController::SetInviterRestaurant, invitation->batchCode, invitation->partnerCode,
                      invitation->invitationCode);
    if (call.failed())
        co_return;
    co_await WWWController::Instance->User();
    NavBarController::Instance->OnNavBar.Invoke();
    // The unguarded call, since `_Check` still holds its input lock here.
    ForceRunQRCode(false);
}

Routine QRCodePanel::_Close() {
    // The camera goes off only after the panel is hidden, so the preview doesn't vanish while it
    // can still be seen.
    co_await _Hide();
    camera->SetActive(false);
}
