/*
 * Turns presses, typed text and the Q key into calls of the layout tool, and shows the tool's
 * state. A press only stores a direction; updates step while it is stored, and the release clears
 * it. The chosen type and axis are not kept here but read from the tool on each update, so changes
 * made elsewhere show too.
 */
#include "orvane/controllers/transformable_ui_controller.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

#include <charconv>
#include <cmath>

namespace Kestrelworks::Orvane::Controllers {

namespace {

using Group = TransformableGroupController;

constexpr Color Green = Color::Rgb(0x5FD68B);
constexpr float UnusableAlpha = 0.35f;
constexpr Vector2 HeldScale{0.5f, 0.5f};

void MarkChosen(const std::vector<Ref<SceneObject>>& toggles, int chosen) {
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->GetInChildren<Image>()->color = i == chosen ? Green : White;
}

/// Whether a control of that index may act.
bool Accepts(int index, const std::vector<Ref<SceneObject>>& controls) {
    // Refuses every index while the list is empty, so callers can index it and cast to the enum
    // afterwards.
    return Group::AllowTransform && index >= 0 && index < std::ssize(controls);
}

} // namespace

TransformableUIController::TransformableUIController() : Dependent(&Group::IsReady) {}

void TransformableUIController::UnselectAll() {
    if (Group::AllowTransform)
        Group::UnselectAll();
}

void TransformableUIController::Save() {
    if (Group::AllowTransform)
        Group::Save();
}

void TransformableUIController::Reset() {
    if (Group::AllowTransform)
        Group::Reset();
}

void TransformableUIController::Disable() {
    if (Group::AllowTransform)
        Group::Disable();
}

void TransformableUIController::SetTransformType(int type) {
    if (Accepts(type, transformTypeToggles))
        Group::SetTransformType(TransformType(type));
}

void TransformableUIController::SetTransformAxis(int axis) {
    if (Accepts(axis, transformAxisToggles))
        Group::SetTransformAxis(TransformAxis(axis));
}

void TransformableUIController::SetSensitivity() {
    if (!Group::AllowTransform)
        return;
    bool isNumber = false;
    const float sensitivity = sensitivityInputField->text().toFloat(&isNumber);
    // Other input leaves the old size in force, and the call below puts that back in the field.
    if (isNumber && std::isfinite(sensitivity))
        Group::SetSensitivity(sensitivity);
    ShowSensitivity();
}

void TransformableUIController::StartTransform(int direction) {
    if (!Accepts(direction, transformButtons))
        return;
    // The first two directions work on X, the others on Y. Only X and Y are exchanged: with Z or
    // `UNIFORM` chosen, all four buttons step on that.
    const bool takesX = direction < int(TransformDirection::LEFT);
    if (*Group::TransformAxis == (takesX ? TransformAxis::Y : TransformAxis::X))
        Group::SetTransformAxis(takesX ? TransformAxis::X : TransformAxis::Y);
    transformButtons[direction]->rect.scale = HeldScale;
    // `UP` 0 and `LEFT` 2 give `UP`; `DOWN` 1 and `RIGHT` 3 give `DOWN`.
    _transformDirection = TransformDirection(direction % 2);
    _hasStepped = false;
}

void TransformableUIController::EndTransform() {
    // A touchpad's tap begins and ends within one frame.
    if (!_hasStepped)
        _Step();
    // All are put back, since the stored direction no longer tells which button was pressed.
    for (const Ref<SceneObject>& button : transformButtons)
        button->rect.scale = {1, 1};
    _transformDirection.reset();
}

void TransformableUIController::ShowSensitivity() {
    char digits[64];
    // Without a precision this gives the shortest digits that read back as the same float, and no
    // exponent: 0.1 shows as 0.1. The 64 characters hold any finite float.
    const char* end = std::to_chars(digits, std::end(digits), Group::Sensitivity(), std::chars_format::fixed).ptr;
    sensitivityInputField->SetText(QString::fromLatin1(digits, end - digits));
}

void TransformableUIController::OnUpdate() {
    if (!Group::AllowTransform)
        return;
    _Step();

    MarkChosen(transformTypeToggles, int(*Group::TransformType));
    MarkChosen(transformAxisToggles, int(*Group::TransformAxis));
    // The template gives this toggle no `CanvasGroup`, so the first update adds it.
    CanvasGroup& uniform = transformAxisToggles.at(int(TransformAxis::UNIFORM))->GetOrAdd<CanvasGroup>();
    uniform.isInteractable = *Group::TransformType == TransformType::SCALE;
    uniform.alpha = uniform.isInteractable ? 1 : UnusableAlpha;

    if (Scene::Current().input.KeyWentDown(Qt::Key_Q)) {
        Layer& layer = *object().Get<Layer>();
        layer.isOn = !layer.isOn();
    }
}

void TransformableUIController::_Step() {
    // Tells `EndTransform` that an update has already stepped, so a longer press gets no extra
    // step on release.
    _hasStepped = true;
    if (_transformDirection)
        Group::Transform(*_transformDirection);
}

} // namespace Kestrelworks::Orvane::Controllers
