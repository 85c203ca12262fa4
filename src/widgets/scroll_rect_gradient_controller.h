#pragma once

#include "orvane/orvane.h"

/// Fades in the image on its object, an edge shadow, as a list scrolls away from its top.
class ScrollRectGradientController final : public Component {
public:
    /// The share of the way at which the shadow is full.
    float limit = 0.05f;
    Ref<ScrollView> scrollRect;

    void OnValueChanged(float position);

private:
    void OnCreated() override;
};
