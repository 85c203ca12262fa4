/*
 * Guards the way out of the rules: a tap on the empty box opens the terms, a tap on the ticked one
 * clears it, and `Continue` stores the acceptance before it pops the screen.
 */
#include "screens/rewards/info_controller.h"

#include "shell/shell.h"

void InfoController::ToggleStart() {
    if (!InteractibilityController::AllowInput())
        return;
    if (proceduralAnimator->state)
        SetAccepted(false);
    else
        terms->Open();
}

void InfoController::Continue() {
    if (!InteractibilityController::AllowInput())
        return;
    CurrentDevice().settings.SetInt("Info_Rewards", 1);
    Root().Pop(false);
}

void InfoController::SetAccepted(bool isAccepted) {
    proceduralAnimator->Animate(isAccepted);
    simpleButtonController->Toggle(isAccepted ? BoolExtender::TRUE : BoolExtender::FALSE);
}
