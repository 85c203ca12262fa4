#pragma once

#include "orvane/orvane.h"

/// The courier, who rides past again and again while its object is active. Its first child has the image and the clip.
class SpeedController final : public Component {
public:
    static constexpr auto Clip = "Speed";

    /// Each shows once before any shows again.
    QList<Sprite> sprites;

private:
    void OnEnable() override { StartRoutine(_Ride()); }

    Routine _Ride();
};
