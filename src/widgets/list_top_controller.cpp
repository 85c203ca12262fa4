/*
 * Passes a tap on to the first listed sheet that still exists and is active; with none, the tap
 * does nothing.
 */
#include "widgets/list_top_controller.h"

Ref<ScrollRectInterceptor> ListTopController::scrollRectInterceptor() const {
    for (const Ref<ScrollRectInterceptor>& sheet : scrollRectInterceptors)
        if (sheet && sheet->object().activeInHierarchy())
            return sheet;
    return nullptr;
}

// Heeds a block on input, which `ForceRun` does not.
void ListTopController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void ListTopController::ForceRun() {
    if (const Ref<ScrollRectInterceptor> sheet = scrollRectInterceptor())
        sheet->Run();
}
