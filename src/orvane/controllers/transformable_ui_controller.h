#pragma once

#include "engine/ui/input_field.h"
#include "orvane/controllers/transformable_group_controller.h"

#include <optional>
#include <vector>

namespace Kestrelworks::Orvane::Controllers {

/// The layout tool's panel. The key Q switches its `Layer` off and on, to show what lies under it.
class TransformableUIController final : public Dependent {
public:
    TransformableUIController();

    // Each list is in the order of its enumeration.
    std::vector<Ref<SceneObject>> transformTypeToggles;
    std::vector<Ref<SceneObject>> transformAxisToggles;
    Ref<InputField> sensitivityInputField;
    std::vector<Ref<SceneObject>> transformButtons;

    // These do nothing while the tool is off.
    void UnselectAll();
    void Save();
    void Reset();
    void Disable();
    void SetTransformType(int type);
    void SetTransformAxis(int axis);
    /// Takes the field's text, unless that is no number.
    void SetSensitivity();
    /// Steps every frame until `EndTransform`. Of the axes X and Y, `UP` and `DOWN` take X, `LEFT` and `RIGHT` take Y.
    void StartTransform(int direction);

    void EndTransform();
    /// Writes the sensitivity in force into the field.
    void ShowSensitivity();

private:
    void _Reset() override { ShowSensitivity(); }
    void OnUpdate() override;
    void _Step();

    /// Set while a step button is held.
    std::optional<TransformDirection> _transformDirection;
    bool _hasStepped = false;
};

} // namespace Kestrelworks::Orvane::Controllers
