/*
 * Turns a content position into a scroll position from 0 to 1 and glides there, stopping any glide
 * still under way.
 */
#include "screens/home/tags_controller.h"

#include "widgets/theme.h"

void TagsController::Run(float target) {
    if (!_scrollRect().hasScroll())
        return;
    const float range = _scrollRect().content->rect.size().x - rect().size().x;
    // Scrolling moves the content to negative x: -200 in a range of 800 gives 0.25.
    _Glide(std::clamp(-target / range, 0.0f, 1.0f));
}

void TagsController::_Glide(float position) {
    const auto scroll = [this](float at) { _scrollRect().SetNormalizedPosition(at); };
    _coroutine.Stop();
    _coroutine =
        StartRoutine(LerperController::Lerp(motion::Snap, _scrollRect().normalizedPosition(), position, scroll));
}
