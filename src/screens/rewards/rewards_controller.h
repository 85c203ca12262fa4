#pragma once

#include "shell/tab_page.h"

/// The rewards tab: the neighbourhood's restaurants at which the user holds stars, the most stars first.
class RewardsController final : public TabPage {
public:
    RewardsController() : TabPage(RewardsTab) {}

    Ref<SceneObject> init; ///< shown in place of an empty list
    Ref<Text> text;
    Ref<SceneObject> button;
    Ref<SceneObject> container;

    /// The empty page's button: leads to whatever the user needs next in order to earn stars.
    void Run();

private:
    Routine _SetSelf() override;
    Routine _Run();
};
