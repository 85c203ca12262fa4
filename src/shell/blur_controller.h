#pragma once

#include "orvane/orvane.h"

/// The dimmed backdrop behind the pickers. A tap on it closes them all.
class BlurController final : public InstantiateController {
public:
    static inline Ref<BlurController> Instance;

    void Run();
    void ForceRun();

private:
    void OnCreated() override { Instance = this; }
};
