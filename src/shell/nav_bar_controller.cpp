/*
 * Switches tabs: a tap passes the input check, the new code is stored, listeners are told, and the
 * highlight slides over.
 */
#include "shell/nav_bar_controller.h"

#include "shell/backend_call.h"
#include "shell/view_controller_extension.h"

void NavBarController::Run(int code) {
    if (InteractibilityController::AllowInput())
        ForceRun(code);
}

void NavBarController::ForceRun(int code) {
    if (code == _code)
        return;
    if (code == AccountTab && !Firebase().isFullComplete())
        return Root().Credentials();
    // Stored before the callback, because listeners read `code()` to learn the new tab.
    _code = code;
    OnNavBar.Invoke();
    // A slide still under way would pull the highlight back towards the older tab.
    _coroutine.Stop();
    _coroutine = StartRoutine(LerperController::Lerp(motion::Snap, main->rect.anchoredPosition().x, Places.at(code),
                                                     [this](float x) { MoveHighlight(x); }));
}

void NavBarController::MoveHighlight(float x) const {
    main->rect.anchoredPosition = {x, main->rect.anchoredPosition().y};
    // Cancels the parent's movement: 95 and -95 add up to 0.
    sub->rect.anchoredPosition = {-x, sub->rect.anchoredPosition().y};
}

void NavBarElementController::OnStart() {
    NavBarController::Instance->OnNavBar.Add(this, &NavBarElementController::OnNavBar);
}

void NavBarElementController::OnNavBar() {
    object().Get<ProceduralAnimator>()->Animate(NavBarController::Instance->code() == code);
}
