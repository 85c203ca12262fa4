/*
 * Pops everything down to the root, unless an address correction is under way.
 */
#include "shell/blur_controller.h"

#include "shell/view_controller_extension.h"

void BlurController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void BlurController::ForceRun() {
    if (!Root().addressCorrection)
        Root().Pop(true);
}
