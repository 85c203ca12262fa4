#pragma once

#include "orvane/orvane.h"

/// Raises its object, which rests at y 0, by a quarter of the screen while the on-screen keyboard shows.
class KeyboardFollower final : public Component {
public:
    static bool IsKeyboardVisible() { return CurrentDevice().profile.isKeyboardVisible; }

private:
    void OnUpdate() override;

    bool _keyboardVisible = false;
    RoutineHandle _coroutine;
};
