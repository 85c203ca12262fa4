/*
 * Opens and closes overlay screens. The close button, the back key and a swipe only ask the root
 * view to pop; its `ForceRun` then starts the routine that plays the clip and, on closing,
 * destroys the screen.
 */
#include "shell/overlay_screen.h"

#include "shell/view_controller_extension.h"
#include "widgets/back_button_controller.h"
#include "widgets/buttons.h"
#include "widgets/clips.h"
#include "widgets/view_helpers.h"

void OverlayScreen::OnCreated() {
    _QueueBackAction();
}

void OverlayScreen::_QueueBackAction() {
    // A press uses its entry up, even one that the screen refuses.
    _backButtonCode = BackButtonController::Queue(this, [this] { _CanClose() ? Run() : _QueueBackAction(); });
}

void OverlayScreen::Run() {
    if (InteractibilityController::AllowInput() && _CanClose())
        Root().Pop(false);
}

void OverlayScreen::ForceRun(bool state) {
    // Asking for the present state does nothing, so a repeated close cannot start a second
    // destruction.
    if (std::exchange(_isOpen, state) != state)
        StartRoutine(_Run(state));
}

Routine OverlayScreen::_Run(bool state) {
    const InputLock lock;
    if (!state)
        BackButtonController::Unqueue(_backButtonCode);
    if (_closeMoves())
        ShowCloseButtons(object(), false);
    co_await _Move(state);
    ShowCloseButtons(object(), state);
    if (!state) {
        object().Destroy();
        _OnClosed();
    }
}

Routine OverlayScreen::_Move(bool state) {
    co_await Seconds(PlayClip(*object().Get<Animation>(), _clip, state));
}

void SheetScreen::OnDismissed() {
    if (!std::exchange(_isDismissed, true))
        Root().Pop(false);
}

Routine SheetScreen::_Move(bool state) {
    Root().StartRoutine(WaitHalfSecond());
    // A swiped sheet is already out of view, so half a second's wait replaces the closing clip.
    if (_isDismissed)
        co_await Constants::WaitForHalfSecond;
    else
        co_await OverlayScreen::_Move(state);
}
