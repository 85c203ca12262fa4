#pragma once

#include "orvane/orvane.h"

/// Glides the scroll view on its object, which is the tag strip.
class TagsController final : public Component {
public:
    /// Brings the content to that x position, or as near to it as the strip's ends allow.
    void Run(float target);

private:
    RoutineHandle _coroutine;
};
