/*
 * Takes a lock from the gate and keeps its code; an empty code means none is held, so releasing
 * twice does no harm.
 */
#include "orvane/input_lock.h"

#include "orvane/controllers/interactibility_controller.h"

namespace Kestrelworks::Orvane {

InputLock::InputLock(Kind kind, std::source_location caller)
    : _code(InteractibilityController::Queue({}, kind == Persistent, caller)) {}

InputLock& InputLock::operator=(InputLock&& other) noexcept {
    // Taken out first, so that a lock moved onto itself survives.
    QString taken = std::exchange(other._code, {});
    Release();
    _code = std::move(taken);
    return *this;
}

void InputLock::Release() {
    if (!_code.isEmpty())
        InteractibilityController::Release(std::exchange(_code, {}));
}

} // namespace Kestrelworks::Orvane
