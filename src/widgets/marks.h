#pragma once

#include "widgets/piece.h"

// Each carries a `ProceduralAnimator` whose state is whether it is marked.

Piece CheckMark();
Piece RadioMark();

/// An on/off switch over the `ProceduralAnimator` on its object, or below it.
class ToggleController final : public Component {
public:
    /// Raised with the state that the switch moves to.
    BoolCallback OnToggle;

    void Run();
    void ForceRun();
};
