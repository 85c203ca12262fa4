/*
 * Runs a component's set-up and unset procedures from its lifecycle hooks, with flags that stop
 * either from running twice in a row. OnStart, or a later OnEnable, starts a routine through
 * _BeginSetup, and the base procedure at its end marks the set-up complete. Only a complete set-up
 * can be unset, and a new set-up clears the unset flags.
 */
#include "orvane/orvane_base.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "orvane/controllers/application_controller.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kestrelworks::Orvane {

bool OrvaneBase::excludeFromLogger() const {
    return !ApplicationController::IsReady() || !ApplicationController::Instance->isDebug;
}

bool OrvaneBase::cleanMemoryOnDestroy() const {
    return canCleanMemoryOnDestroy &&
           (!ApplicationController::IsReady() || ApplicationController::Instance->useRecommendedSettings);
}

Routine OrvaneBase::StartProcedure() {
    _isStarted = true;
    // Qualified to run the base version; a virtual call would also run a derived class's
    // OnEnableProcedure.
    co_await OrvaneBase::OnEnableProcedure();
}

Routine OrvaneBase::OnEnableProcedure() {
    _setupRunning = false;
    _setupComplete = true;
    co_await NextFrame;
}

void OrvaneBase::OnDisableProcedure() {
    _unsetRunning = false;
    _unsetComplete = true;
}

void OrvaneBase::OnDestroyProcedure() {
    OrvaneBase::OnDisableProcedure();
}

void OrvaneBase::OnStart() {
    _hadStartHook = true;
    _BeginSetup();
}

void OrvaneBase::OnEnable() {
    // Every other hook comes after an enable, or ends the component.
    _type = GetInstanceType();
    // Before the start hook has run, the set-up is left to OnStart.
    if (_hadStartHook)
        _BeginSetup();
}

void OrvaneBase::OnDisable() {
    _Unset(&OrvaneBase::OnDisableProcedure);
    StopAllRoutines();
}

void OrvaneBase::OnDestroy() {
    _Unset(&OrvaneBase::OnDestroyProcedure);
    if (cleanMemoryOnDestroy())
        _CleanMemory();
    StopAllRoutines();
}

void OrvaneBase::_BeginSetup() {
    if (!_canSetup())
        return;
    _unsetRunning = false;
    _unsetComplete = false;
    // Set before the routine starts, because the routine itself clears it.
    _setupRunning = true;
    // The base StartProcedure sets _isStarted, so a start that is cut off before reaching it runs
    // StartProcedure again.
    StartRoutine(_isStarted ? OnEnableProcedure() : StartProcedure());
}

// The call through the member pointer is still virtual, so overrides run.
void OrvaneBase::_Unset(void (OrvaneBase::*procedure)()) {
    // A set-up that is cut off here starts again at the next enable.
    _setupRunning = false;
    if (!_canUnset())
        return;
    _setupComplete = false;
    _unsetRunning = true;
    (this->*procedure)();
}

void OrvaneBase::_CleanMemory() {
    for (const Ref<Image>& image : object().GetAllInChildren<Image>())
        image->sprite = Sprite();
    for (const Ref<RawImage>& image : object().GetAllInChildren<RawImage>())
        image->SetTexture({});
}

QString FullName(const std::type_info* type) {
    if (!type)
        return {};
    // The demangler allocates with malloc, hence std::free; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type->name();
}

QString ClassName(const std::type_info* type) {
    return FullName(type).section("::", -1);
}

} // namespace Kestrelworks::Orvane
