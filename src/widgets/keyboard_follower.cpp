/*
 * Checks the keyboard each frame, but starts a slide only when its state has changed.
 */
#include "widgets/keyboard_follower.h"

#include "orvane/optimisers/framerate_optimiser.h"
#include "widgets/theme.h"
#include "widgets/view_helpers.h"

void KeyboardFollower::OnUpdate() {
    if (std::exchange(_keyboardVisible, IsKeyboardVisible()) == IsKeyboardVisible())
        return;
    FramerateOptimiser::IncreaseFramerate();
    // Two slides would both write y. The new one starts from wherever the old one stopped.
    _coroutine.Stop();
    _coroutine = StartRoutine(LerperController::Lerp(motion::Snap, rect().anchoredPosition().y,
                                                     _keyboardVisible ? CanvasSize().y / 4 : 0,
                                                     [this](float y) { SetAnchoredY(rect(), y); }));
}
