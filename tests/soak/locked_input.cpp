#include "soak/locked_input.h"

#include "engine/ui/input_field.h"
#include "orvane/controllers/interactibility_controller.h"

namespace soak {

using Kestrelworks::Orvane::Controllers::InteractibilityController;

void LockedInput::Check() {
    const Ref<KeyHandler>& focus = _phone.scene().input.focus();
    const auto* field = dynamic_cast<const engine::InputField*>(focus.get());
    const bool isLocked = InteractibilityController::IsLocked();
    if (field && focus == _field && _wasLocked && isLocked && field->text() != _text)
        _phone.Fail(QString("The app took typing into %1 while its input was locked: \"%2\" became \"%3\".")
                        .arg(field->object().name, _text.left(40), field->text().left(40)));
    _field = focus;
    _text = field ? field->text() : QString();
    _wasLocked = isLocked;
}

} // namespace soak
