#pragma once

#include "orvane/orvane.h"

/// A shower of stars, its children, over the whole screen. It destroys itself when the last has fallen.
class StarsController final : public InstantiateController {
private:
    void OnStart() override { StartRoutine(_Run()); }

    Routine _Run();
};

/// One star of the shower.
class StarController final : public InstantiateController {
private:
    void OnStart() override { StartRoutine(_Run()); }

    Routine _Run();
};
