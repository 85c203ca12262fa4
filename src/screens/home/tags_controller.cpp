#include "screens/home/tags_controller.h"

#include "widgets/theme.h"

void TagsController::Run(float target) {
    const Ref<ScrollView> strip = object().Get<ScrollView>();
    if (!strip->hasScroll())
        return;
    const float range = strip->content->rect.size().x - rect().size().x;
    const auto scroll = [strip](float position) { strip->SetNormalizedPosition(position); };
    _coroutine.Stop();
    _coroutine = StartRoutine(LerperController::Lerp(motion::Snap, strip->normalizedPosition(),
                                                     std::clamp(-target / range, 0.0f, 1.0f), scroll));
}
