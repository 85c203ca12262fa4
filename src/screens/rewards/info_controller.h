#pragma once

#include "shell/overlay_screen.h"
#include "widgets/widgets.h"

/// Explains the stars. It comes back with each visit to the rewards tab until their rules have been accepted.
class InfoController final : public OverlayScreen {
public:
    InfoController() : OverlayScreen("Info") {}

    Ref<TermsController> terms;
    Ref<ProceduralAnimator> proceduralAnimator;         ///< the check box
    Ref<SimpleButtonController> simpleButtonController; ///< continues; active while the box is ticked

    /// The check box: only accepting the rules ticks it.
    void ToggleStart();
    void Continue();
    void SetAccepted(bool isAccepted);
};
