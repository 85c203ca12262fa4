/*
 * Ties an image's alpha to the scroll position, where 1 is the top.
 */
#include "widgets/scroll_rect_gradient_controller.h"

void ScrollRectGradientController::OnValueChanged(float position) {
    Image& image = *object().Get<Image>();
    // At a limit of 0.05, position 0.98 gives alpha 0.4.
    image.color = image.color().WithAlpha(scrollRect->hasScroll() ? std::clamp((1 - position) / limit, 0.0f, 1.0f) : 0);
}

void ScrollRectGradientController::OnCreated() {
    scrollRect->onValueChanged.Add(this, &ScrollRectGradientController::OnValueChanged);
    OnValueChanged(1);
}
