#pragma once

#include "widgets/theme.h"

/// The room that screens leave at their top anyway, and which a top inset may therefore use up.
inline constexpr float SafeAreaSlack = 25;

/// How far a panel moves up to keep clear of the top inset, in canvas units: below 0 for any real inset.
float SafeArea();

/// Moves its object, or with `useOffsetMax` only its top edge, out of the top inset, once.
class SafeAreaController final : public Component {
public:
    bool useOffsetMax = false;

private:
    void OnStart() override;
};
