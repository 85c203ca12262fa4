#pragma once

#include "orvane/callbacks.h"
#include "orvane/controllers/main_controller.h"

#include <array>
#include <optional>
#include <vector>

namespace Kestrelworks::Orvane::Controllers {

class TransformableController;

enum class TransformType { TRANSATE, ROTATE, SCALE };
enum class TransformAxis { X, Y, Z, UNIFORM };
enum class TransformDirection { UP, DOWN, LEFT, RIGHT };

/// The layout tool, which edits `TransformableController`s inside the running app: its panel, its levels, the selection
/// and the steps. The keys Z and X undo and redo. Whatever ends the whole selection saves it first.
class TransformableGroupController final : public Singleton<TransformableGroupController, MainController> {
public:
    Callback onTransformableGroupControllerEnabled;
    /// Raised with `Level` when that is set, and when the tool is switched.
    IntCallback onAllowTransformChanged;
    Callback onTransformableGroupControllerDisabled;

    /// Whether the tool is on.
    static SceneStatic<bool> AllowTransform;
    /// The first element to hear its level announced selects itself, and clears this.
    static SceneStatic<bool> SelectImmediately;
    static SceneStatic<int> Level;
    /// How many levels `GetLevel` has handed out.
    static SceneStatic<int> Total;
    static SceneStatic<Controllers::TransformType> TransformType;
    static SceneStatic<Controllers::TransformAxis> TransformAxis;
    /// The size of a step of each type; for scaling, in hundredths.
    static SceneStatic<std::array<float, 3>> Sensitivities;

    static float Sensitivity();

    static void Enable();
    static void Disable();

    /// A level that no other element has asked for. It works before the tool is ready.
    static int GetLevel();
    static void SetLevel(int level);
    // Round the levels 0 to `Total` + 1, selecting an element on the new one.
    static void Next() { _ShiftLevel(1); }
    static void Previous() { _ShiftLevel(-1); }

    static void Select(const Ref<TransformableController>& element);
    static void Unselect(const Ref<TransformableController>& element);
    static void UnselectAll();
    static void Save();
    static void Reset();

    static void SetTransformType(Controllers::TransformType type);
    static void SetTransformAxis(Controllers::TransformAxis axis);
    static void SetSensitivity(float sensitivity);
    /// One step for the selection: `UP` adds and `DOWN` subtracts. The steps of one press are undone together.
    static void Transform(TransformDirection direction);

    /// Every active element takes its stored layout.
    void Set();

private:
    void OnCreated() override;
    void OnUpdate() override;

    static void _ShiftLevel(int by);
    static void _ForSelection(const std::function<void(TransformableController&)>& act);
    void _Switch(bool isOn);
    void _CloseStep();
    Routine _QuickSave();

    Ref<SceneObject> _panel;
    std::vector<Ref<TransformableController>> _selection;
    std::optional<bool> _cursorWasVisible;
    RoutineHandle _coroutine;
};

} // namespace Kestrelworks::Orvane::Controllers
