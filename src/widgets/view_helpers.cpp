/*
 * Small helpers shared by widgets and screens, where both colour setters go through ContrastColour
 * and the half-second wait is WaitFor with a constant.
 */
#include "widgets/view_helpers.h"

Vector2 CanvasSize() {
    return Scene::Current().canvas().rect.size();
}

void SetAnchoredY(Rect& rect, float y) {
    rect.anchoredPosition = {rect.anchoredPosition().x, y};
}

Routine FormatLayout() {
    co_await NextFrame;
    Scene::Current().UpdateLayout();
}

// With channels from 0 to 1, pure green weighs 0.59 and gets black, pure red weighs 0.3 and gets
// white; exactly 0.5 gets white.
Color ContrastColour(Color background) {
    const double luminance = (0.3 * background.r + 0.59 * background.g) + 0.11 * background.b;
    return luminance > 0.5 ? Black : White;
}

void SetTextColours(Color background, const std::vector<Ref<Text>>& texts) {
    for (const Ref<Text>& text : texts)
        text->color = ContrastColour(background);
}

void SetImageColours(Color background, const std::vector<Ref<Image>>& images) {
    for (const Ref<Image>& image : images)
        image->color = ContrastColour(background);
}

void TerminateCoroutines(const RoutineHandle& routine, const Ref<LerperController>& lerperController) {
    routine.Stop();
    if (lerperController)
        lerperController->StopAllRoutines();
}

Routine WaitFor(float seconds) {
    // Lives in the coroutine's frame, so it is held across the wait and released when the routine
    // finishes.
    const InputLock lock;
    co_await Seconds(seconds);
}

Routine WaitHalfSecond() {
    return WaitFor(float(Constants::WaitForHalfSecond.seconds));
}
