#include "shell/notification_x_controller.h"

#include "shell/backend_call.h"
#include "shell/loader.h"
#include "widgets/back_button_controller.h"
#include "widgets/buttons.h"
#include "widgets/clips.h"
#include "widgets/notification_controller.h"
#include "widgets/toasts.h"

namespace {

int Count() {
    return int(Firebase().notifications.size());
}

} // namespace

// Start-up may still be loading behind it, and the pager shows its own wait: the loader over it would hide its text.
// The offer of a stored basket waits until it has gone, so that one prompt shows at a time.
void NotificationXController::OnCreated() {
    _loaderSuspension.emplace();
    _offerHold.emplace(NotificationController::PreviousBasketNotificationController);
}

void NotificationXController::OnDestroy() {
    _loaderSuspension.reset();
    _offerHold.reset();
}

Routine NotificationXController::_SetSelf() {
    const InputLock lock;
    BackButtonController::Block(this);
    _Fill();
    co_await _Slide(true);
}

void NotificationXController::Run(bool state) {
    if (InteractibilityController::AllowInput())
        ForceRun(state);
}

void NotificationXController::ForceRun(bool state) {
    const int index = _index + (state ? 1 : -1);
    if (index >= Count())
        StartRoutine(_Close());
    else if (index >= 0)
        StartRoutine(_Turn(index));
}

Routine NotificationXController::_Turn(int index) {
    const InputLock lock;
    co_await Seconds(PlayClip(*animation, "Fade", false));
    _index = index;
    _Fill();
    co_await Seconds(PlayClip(*animation, "Fade", true));
}

Routine NotificationXController::_Close() {
    const InputLock lock;
    BackendCall call;
    {
        const ButtonWait waiting(*action->object().parent());
        co_await call.RunQuietly(&FirebaseController::SetLastSeenNotification);
    }
    if (call.failed()) {
        ShowToast(call.text());
        co_return;
    }
    co_await _Slide(false);
    object().Destroy();
}

Routine NotificationXController::_Slide(bool isIn) {
    co_await Seconds(PlayClip(*object().Get<Animation>(), "OverlayMoveAlt2", isIn));
}

// The operator writes the announcements, so they keep their tags.
void NotificationXController::_Fill() {
    const Notification notification = Firebase().notifications.value(_index);
    title->text = QString("%1 (%2/%3)").arg(AppStrings::Get("NOTIFICATION_TITLE")).arg(_index + 1).arg(Count());
    text->text =
        (notification.title.isEmpty() ? QString() : "<b>" + notification.title + "</b>\n") + notification.description;
    text->object().GetInParents<ScrollView>()->SetNormalizedPosition(1);
    action->text = AppStrings::Get(_index + 1 < Count() ? "NEXT" : "CLOSE");
    button->SetActive(Count() > 1);
    button->GetOrAdd<CanvasGroup>().alpha = _index > 0 ? 1 : 0.4f;
}
