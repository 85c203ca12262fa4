/*
 * Makes a picker recede when another is pushed over it, and return when it is on top again. Each
 * picker hears the root's pushes and pops, and decides by `_state` and the last path whether it is
 * concerned.
 */
#include "screens/places/stackview_controller.h"

#include "shell/shell.h"
#include "widgets/widgets.h"

void StackviewController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void StackviewController::ForceRun() {
    Root().Pop(false);
}

void StackviewController::OnPush() {
    // With Districts pushed over Cities, Cities recedes and Districts, being on top, does nothing.
    // When Neighbourhoods follows, Cities has already receded and only Districts moves.
    if (_state || Root().paths.isEmpty() || _isOnTop())
        return;
    _SetState(true);
    StartRoutine(_OnPush());
}

void StackviewController::OnPop() {
    // Popping Neighbourhoods brings back Districts; Cities isn't on top yet and stays receded.
    if (!_state || !_isOnTop())
        return;
    _SetState(false);
    // The state is reset in any case, but a sheet that has been dismissed isn't animated back.
    if (!_scrollRectInterceptor().isDismissed)
        StartRoutine(_Move(1, 0));
}

void StackviewController::OnCreated() {
    Root().OnPush.Add(this, &StackviewController::OnPush);
    Root().OnPop.Add(this, &StackviewController::OnPop);
}

bool StackviewController::_isOnTop() const {
    return !Root().paths.isEmpty() && Root().paths.last() == path;
}

void StackviewController::_SetState(bool isReceded) {
    _state = isReceded;
    // Its edge still shows, and dragging that away would close the picker over it.
    object().GetOrAdd<CanvasGroup>().isInteractable = !isReceded;
}

Routine StackviewController::_OnPush() {
    const InputLock lock;
    co_await Constants::WaitForOctileSecond;
    _scrollRectInterceptor().ForceRun();
    co_await _Move(0, 1);
}

Routine StackviewController::_Move(float from, float to) {
    const auto recede = [this](float fraction) {
        Rect& moved = object().child(0).rect;
        // A fraction of 0 is at rest and 1 fully receded. With a rise of 22 and a scale of 0.92, a
        // fraction of 0.5 gives a rise of 11, a scale of 0.96 and a half visible veil.
        const float scale = Mix(1.0f, sizeCoefficient, fraction);
        moved.scale = {scale, scale};
        SetAnchoredY(moved, moveCoefficient * fraction);
        veil->alpha = fraction;
    };
    return LerperController::Lerp(true, motion::Snap, from, to, recede, {});
}
