#include "shell/blur_controller.h"

#include "shell/view_controller_extension.h"

void BlurController::Run() {
    if (InteractibilityController::AllowInput())
        Root().Pop(true);
}
