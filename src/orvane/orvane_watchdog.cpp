/*
 * Polls the watched components in each frame, reports the share that is set up, and removes itself
 * once none is pending. If that takes longer than the patience limit, it draws a label naming the
 * first pending component.
 */
#include "orvane/orvane_watchdog.h"

#include "engine/scene/scene.h"
#include "orvane/constants.h"

#include <algorithm>

namespace Kestrelworks::Orvane {

namespace {

/// A healthy start-up is over long before this.
constexpr float PatienceSeconds = 3;
constexpr int MaxStars = 20;
constexpr int LabelMargin = 20;
constexpr int LabelHeight = 20;

bool IsPending(const Ref<OrvaneBase>& watchable) {
    return watchable && !watchable->setupComplete();
}

} // namespace

void OrvaneWatchdog::OnUpdate() {
    const auto pending = std::ranges::count_if(watchables, IsPending);
    // An empty list has nothing pending and reports 1, without dividing by zero; 3 pending of 9
    // give about 0.67.
    onOrvaneProgress.Invoke(pending == 0 ? 1 : 1 - float(pending) / float(watchables.size()));

    _waited += Scene::Current().deltaTime();
    const auto first = std::ranges::find_if(watchables, IsPending);
    if (first == watchables.end()) {
        // The logger drops its null and not-ready messages while this switch is off.
        Constants::LogIsNullAndIsReadyErrors = true;
        Destroy();
    } else if (_waited > PatienceSeconds) {
        _ShowLabel(*first);
    }
}

void OrvaneWatchdog::_ShowLabel(const Ref<OrvaneBase>& pending) {
    // Each call adds one star; after 20 the text starts afresh.
    if (pending != _watchable || _label.count('*') == MaxStars)
        _label = "Waiting for: " + FullName(pending->type());
    else
        _label += " * ";
    _watchable = pending;

    Scene& scene = Scene::Current();
    const int width = scene.device.profile.screen.width() - 2 * LabelMargin;
    scene.display.labels.push_back({QRectF(LabelMargin, LabelMargin, width, LabelHeight), _label});
}

} // namespace Kestrelworks::Orvane
