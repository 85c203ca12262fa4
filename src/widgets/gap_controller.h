#pragma once

#include "orvane/orvane.h"

/// A spacer in a column that takes the height which the other rows leave free.
class GapController final : public Component {
public:
    /// Canvas units to keep free.
    float excess = 0;
    /// The sheet, whose top anchor bounds the column.
    Ref<SceneObject> rectTransform;

private:
    void OnLateUpdate() override;
};
