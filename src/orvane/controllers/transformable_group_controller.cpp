/*
 * Keeps the list of elements being edited and passes the commands of the panel and the keyboard on
 * to them. A step changes the elements at once, while a routine waits for the pointer's release to
 * record the result for undoing. A change of type, axis or step size closes a pending step first.
 * Static calls that use `Instance` return early until `IsReady`.
 */
#include "orvane/controllers/transformable_group_controller.h"

#include "engine/scene/scene.h"
#include "orvane/controllers/game_object_controller.h"
#include "orvane/controllers/scene_controller.h"
#include "orvane/controllers/transformable_controller.h"
#include "orvane/controllers/transformable_ui.h"
#include "orvane/controllers/transformable_ui_controller.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {

const QString PanelPath = "Prefabs/TransformableUI";
constexpr float ScalePerStep = 0.01f;

// Changes one element by one signed step. The axis serves as the index into the vector, so a size
// of 5 on Y gives (0, 5, 0) for a move and (0, 0.05, 0) for scaling.
void Step(TransformableController& element, TransformType type, TransformAxis axis, float size) {
    // Handled first because `UNIFORM` is 3, past the vector's last index. A uniform move or turn
    // has no effect.
    if (axis == TransformAxis::UNIFORM) {
        if (type == TransformType::SCALE)
            element.Scale(size * ScalePerStep);
        return;
    }
    QVector3D by;
    by[int(axis)] = type == TransformType::SCALE ? size * ScalePerStep : size;
    switch (type) {
    case TransformType::TRANSATE: element.Translate(by.x(), by.y(), by.z()); break;
    case TransformType::ROTATE: element.Rotate(by.x(), by.y(), by.z()); break;
    case TransformType::SCALE: element.Scale(by.x(), by.y(), by.z()); break;
    }
}

} // namespace

SceneStatic<bool> TransformableGroupController::AllowTransform;
SceneStatic<bool> TransformableGroupController::SelectImmediately;
SceneStatic<int> TransformableGroupController::Level;
SceneStatic<int> TransformableGroupController::Total;
SceneStatic<TransformType> TransformableGroupController::TransformType;
SceneStatic<TransformAxis> TransformableGroupController::TransformAxis;
// Indexed by the value of the type, so order and length must follow `TransformType`.
SceneStatic<std::array<float, 3>> TransformableGroupController::Sensitivities(std::array{1.0f, 1.0f, 1.0f});

float TransformableGroupController::Sensitivity() {
    return Sensitivities->at(std::size_t(*TransformType));
}

// May be called again while the tool is on: the panel is reused and the first cursor state is
// kept. If the cursor was hidden, a second call reads the `true` set by the first, and storing
// that would leave the cursor visible after `Disable`.
void TransformableGroupController::Enable() {
    if (!IsReady())
        return;
    UnselectAll();
    if (!Instance->_panel)
        Instance->_panel = SceneController::InstantiateGameObject(PanelPath, "TransformableUI");
    Instance->_Switch(true);

    const bool wasVisible = std::exchange(Scene::Current().display.isCursorVisible, true);
    if (!Instance->_cursorWasVisible)
        Instance->_cursorWasVisible = wasVisible;
    Instance->onTransformableGroupControllerEnabled.Invoke();
}

void TransformableGroupController::Disable() {
    if (!IsReady())
        return;
    // Comes before `_Switch(false)`, because an element's `Unselect` does nothing once the tool is
    // off.
    UnselectAll();
    // Forgotten at once: a panel that is still leaving is of no use to the next `Enable`.
    if (const Ref<SceneObject> panel = std::exchange(Instance->_panel, nullptr))
        panel->Get<GameObjectController>()->Destroy();
    Instance->_Switch(false);

    // Emptied as it is read, so a `Disable` without an `Enable` leaves the cursor alone.
    if (const std::optional<bool> wasVisible = std::exchange(Instance->_cursorWasVisible, std::nullopt))
        Scene::Current().display.isCursorVisible = *wasVisible;
    Instance->onTransformableGroupControllerDisabled.Invoke();
}

int TransformableGroupController::GetLevel() {
    return (*Total)++;
}

void TransformableGroupController::SetLevel(int level) {
    if (!IsReady())
        return;
    // Stored before the announcement, so that a listener reading `Level` finds the new value.
    Level = level;
    Instance->onAllowTransformChanged.Invoke(level);
}

// Holds an element at most once; a duplicate would receive each step twice.
void TransformableGroupController::Select(const Ref<TransformableController>& element) {
    if (IsReady() && std::ranges::count(Instance->_selection, element) == 0)
        Instance->_selection.push_back(element);
}

void TransformableGroupController::Unselect(const Ref<TransformableController>& element) {
    if (IsReady())
        std::erase(Instance->_selection, element);
}

void TransformableGroupController::UnselectAll() {
    if (!IsReady())
        return;
    // The list is taken out first, so a call of the group's `Unselect` during the loop cannot
    // disturb it. The element selected last goes first.
    for (const auto selection = std::exchange(Instance->_selection, {});
         const Ref<TransformableController>& element : selection | std::views::reverse) {
        if (element) {
            element->Save();
            element->Unselect();
        }
    }
}

void TransformableGroupController::Save() {
    _ForSelection(&TransformableController::Save);
}

void TransformableGroupController::Reset() {
    _ForSelection(&TransformableController::Reset);
}

void TransformableGroupController::SetTransformType(Controllers::TransformType type) {
    if (!IsReady())
        return;
    Instance->_CloseStep();
    TransformType = type;
    // Keeps type and axis a usable pair: scaling begins with all axes together, and on leaving it
    // `UNIFORM` becomes X, since `Step` ignores it for moves and turns. Y chosen for moving stays
    // Y for turning.
    if (type == TransformType::SCALE)
        TransformAxis = TransformAxis::UNIFORM;
    else if (*TransformAxis == TransformAxis::UNIFORM)
        TransformAxis = TransformAxis::X;
    // Each type has its own step size, so the field has another number to show.
    if (Instance->_panel)
        Instance->_panel->Get<TransformableUIController>()->ShowSensitivity();
}

void TransformableGroupController::SetTransformAxis(Controllers::TransformAxis axis) {
    if (!IsReady())
        return;
    Instance->_CloseStep();
    TransformAxis = axis;
}

void TransformableGroupController::SetSensitivity(float sensitivity) {
    if (!IsReady())
        return;
    Instance->_CloseStep();
    Sensitivities->at(std::size_t(*TransformType)) = sensitivity;
}

// `LEFT` and `RIGHT` change no element here; the panel translates them into an axis with `UP` or
// `DOWN`.
void TransformableGroupController::Transform(TransformDirection direction) {
    if (!IsReady())
        return;
    if (direction == TransformDirection::UP || direction == TransformDirection::DOWN) {
        const float size = direction == TransformDirection::UP ? Sensitivity() : -Sensitivity();
        _ForSelection([size](TransformableController& element) { Step(element, TransformType, TransformAxis, size); });
    }
    // Each step replaces the waiting routine, so twenty steps in one hold leave a single routine,
    // which records once after the release.
    Instance->_coroutine.Stop();
    Instance->_coroutine = Instance->StartRoutine(Instance->_QuickSave());
}

// Finds the elements through the canvas, so it does not depend on the selection.
void TransformableGroupController::Set() {
    for (const auto& element : Scene::Current().canvas().GetAllInChildren<TransformableController>())
        element->Set();
}

void TransformableGroupController::OnCreated() {
    Scene::Current().resources.AddTemplate(PanelPath, TransformableUI);
}

void TransformableGroupController::OnUpdate() {
    const Input& input = Scene::Current().input;
    if (input.KeyWentDown(Qt::Key_Z))
        _ForSelection(&TransformableController::Undo);
    if (input.KeyWentDown(Qt::Key_X))
        _ForSelection(&TransformableController::Redo);
}

void TransformableGroupController::_ShiftLevel(int by) {
    if (!IsReady())
        return;
    UnselectAll();
    // Set after the old selection is gone and before `SetLevel`, whose announcement is what uses
    // it.
    SelectImmediately = true;
    // With a `Total` of 3 the last level is 4: going up from 4 leads to 0, going down from 0 leads
    // to 4.
    const int last = Total + 1;
    const int level = Level + by;
    if (by > 0)
        SetLevel(level > last ? 0 : level);
    else
        SetLevel(level < 0 ? last : level);
}

// Walks the live list, so `act` must not select or unselect.
void TransformableGroupController::_ForSelection(const std::function<void(TransformableController&)>& act) {
    if (!IsReady())
        return;
    for (const Ref<TransformableController>& element : Instance->_selection)
        if (element)
            act(*element);
}

// Listeners are called twice, with the level so far and then with 0. The flag is set first, so
// both calls find the new state.
void TransformableGroupController::_Switch(bool isOn) {
    AllowTransform = isOn;
    onAllowTransformChanged.Invoke(Level);
    SetLevel(0);
}

// Records now what the waiting routine would have recorded later, so that steps before a change of
// settings are undone apart from those after it.
void TransformableGroupController::_CloseStep() {
    _coroutine.Stop();
    _ForSelection(&TransformableController::QuickSave);
}

Routine TransformableGroupController::_QuickSave() {
    while (Scene::Current().input.isPointerHeld())
        co_await EndOfFrame;
    _ForSelection(&TransformableController::QuickSave);
}

} // namespace Kestrelworks::Orvane::Controllers
