#pragma once

#include "orvane/orvane.h"

class TagController;

/// The line under the active chip. It lies beside the chips, and keeps the active one in view.
class TagBarController final : public Component {
public:
    /// Jumps to the active chip, once the chips are laid out.
    void SetSelf();
    void OnTagChanged();

private:
    void OnCreated() override;

    Ref<TagController> _target() const;
    void _Place(Vector2 span);

    RoutineHandle _coroutine;
};
