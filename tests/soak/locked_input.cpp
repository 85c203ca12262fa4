#include "soak/locked_input.h"

#include "engine/ui/input_field.h"
#include "orvane/controllers/interactibility_controller.h"

namespace soak {

using Kestrelworks::Orvane::Controllers::InteractibilityController;

namespace {

/// The button that offers a new version: an app too old for the backend keeps its gate closed for good, and must
/// still be updated.
bool WorksWhileLocked(const SceneObject& target) {
    for (const SceneObject* above = &target; above; above = above->parent())
        if (above->name == "Updater")
            return true;
    return false;
}

} // namespace

void LockedInput::OnLaunch() {
    _field = _settled = {};
    InteractibilityController::OnInputTaken = std::bind_front(&LockedInput::_Taken, this);
}

void LockedInput::Check() {
    // Told inside the app's own frame, where a failure would be caught as the handler's own.
    if (!_taken.isEmpty())
        _phone.Fail(QString("The app took %1 while its input was locked.").arg(_taken));
    const Ref<KeyHandler>& focus = _phone.scene().input.focus();
    const auto* field = dynamic_cast<const engine::InputField*>(focus.get());
    const bool isLocked = InteractibilityController::IsLocked();
    if (!isLocked)
        _settled = focus;
    if (field && focus == _field && focus == _settled && _wasLocked && isLocked && _wasTyped && field->text() != _text)
        _phone.Fail(QString("The app took typing into %1 while its input was locked: \"%2\" became \"%3\".")
                        .arg(field->object().name, _text.left(40), field->text().left(40)));
    _field = focus;
    _text = field ? field->text() : QString();
    _wasLocked = isLocked;
    _wasTyped = _phone.scene().input.isTypingQueued();
}

void LockedInput::_Taken(const SceneObject* target) {
    if (_taken.isEmpty() && InteractibilityController::IsLocked() && !(target && WorksWhileLocked(*target)))
        _taken = target ? "input on " + target->name : QString("the back key");
}

} // namespace soak
