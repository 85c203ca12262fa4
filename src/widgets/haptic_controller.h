#pragma once

#include "orvane/orvane.h"

/// The hook for press feedback. It accepts a tick at most every tenth of a second; a desktop has nothing to shake.
class HapticController final : public Component {
public:
    static inline Ref<HapticController> Instance;

    static void Run();

private:
    void OnCreated() override { Instance = this; }

    double _timer = 0; ///< when the last tick was accepted
};
