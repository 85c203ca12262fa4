/*
 * Keeps an idle clock and moves the display between its full and its lowered rate. Input restarts
 * the clock and restores the full rate; once the clock reaches `lastInteractionDuration`, every
 * further idle frame sets the lowered one. Both ways go through `SetLowered`, which changes the
 * render interval or the target rate, as `useNew` says.
 */
#include "orvane/optimisers/framerate_optimiser.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace Kestrelworks::Orvane::Optimisers {

namespace {

constexpr int IdleFrameRate = 30;
constexpr int IdleRenderInterval = 60;
constexpr float MobileIdleSeconds = 5;
constexpr float DesktopIdleSeconds = 10;
constexpr float Smoothing = 0.1f;
constexpr QRectF LabelBox(20, 44, 200, 20);

int FullFrameRate() {
    return ApplicationController::Instance->targetFrameRate;
}

void SetLowered(bool isLowered) {
    if (!FramerateOptimiser::IsReady())
        return;
    Display& display = Scene::Current().display;
    // The minimum keeps idling from raising the rate: a full rate of 24 stays 24 rather than
    // becoming 30.
    if (FramerateOptimiser::Instance->useNew)
        display.renderInterval = isLowered ? IdleRenderInterval : 1;
    else
        display.targetFrameRate = isLowered ? std::min(IdleFrameRate, FullFrameRate()) : FullFrameRate();
}

} // namespace

void FramerateOptimiser::IncreaseFramerate() {
    SetLowered(false);
}

void FramerateOptimiser::DecreaseFramerate() {
    SetLowered(true);
}

void FramerateOptimiser::Optimise(bool use) {
    if (use && IsReady())
        SetLowered(!Instance->_IsLowered());
}

void FramerateOptimiser::_Reset() {
    Scene& scene = Scene::Current();
    scene.display.targetFrameRate = FullFrameRate();
    _lastInteractionTime = scene.time();
    // Overrides the component's own values: 5 seconds on mobile; elsewhere 10, but with `use` off,
    // so idling lowers nothing there.
    if (ApplicationController::Instance->useRecommendedSettings) {
        use = scene.device.profile.isMobile;
        lastInteractionDuration = use ? MobileIdleSeconds : DesktopIdleSeconds;
    }
}

void FramerateOptimiser::OnUpdate() {
    if (!IsReady())
        return;
    const Scene& scene = Scene::Current();
    _deltaTime = Mix(_deltaTime, scene.deltaTime(), Smoothing);
    if (displayFramerate)
        _ShowFramerate();

    // Comes before the idle test, so that the first input after a long pause is not met with a
    // lowered rate.
    if (InteractibilityController::HasInput)
        _lastInteractionTime = scene.time();
    if (use && scene.time() - _lastInteractionTime >= lastInteractionDuration)
        DecreaseFramerate();
    else if (use && InteractibilityController::HasInput)
        IncreaseFramerate();
}

bool FramerateOptimiser::_IsLowered() const {
    const Display& display = Scene::Current().display;
    // Without `useNew`, a full rate of 30 or less never counts as lowered, since the idle rate
    // then equals it.
    return useNew ? display.renderInterval == IdleRenderInterval : display.targetFrameRate != FullFrameRate();
}

void FramerateOptimiser::_ShowFramerate() const {
    // Zero until a frame time has been measured, and not to be divided by. A mean of 0.02 seconds
    // shows "50 FPS".
    if (_deltaTime > 0)
        Scene::Current().display.labels.push_back({LabelBox, QString::number(1 / _deltaTime, 'f', 0) + " FPS"});
}

} // namespace Kestrelworks::Orvane::Optimisers
