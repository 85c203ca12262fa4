#pragma once

#include "orvane/orvane.h"

/// Glides the scroll view on its object, which is the tag strip.
class TagsController final : public Component {
public:
    /// Brings the content to that x position, or as near to it as the strip's ends allow.
    void Run(float target);
    /// Glides to the end, or with false to the start.
    void Run(bool value) { _Glide(value ? 1 : 0); }

private:
    ScrollView& _scrollRect() const { return *object().Get<ScrollView>(); }
    void _Glide(float position);

    RoutineHandle _coroutine;
};
