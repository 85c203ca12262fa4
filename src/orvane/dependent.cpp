/*
 * Runs the set-up, if `_Claim` allows it, ahead of the base's procedure, at the start and at each
 * enabling.
 */
#include "orvane/dependent.h"

namespace Kestrelworks::Orvane {

Routine Dependent::StartProcedure() {
    if (_Claim())
        co_await _Setup();
    co_await OrvaneBase::StartProcedure();
}

Routine Dependent::OnEnableProcedure() {
    if (_Claim())
        co_await _Setup();
    co_await OrvaneBase::OnEnableProcedure();
}

Routine Dependent::_Setup() {
    co_await Until(_isServiceReady);
    _Reset();
}

} // namespace Kestrelworks::Orvane
