#pragma once

#include "orvane/orvane_base.h"

namespace Kestrelworks::Orvane {

/// A component whose every set-up waits until a service is ready, and then resets it.
class Dependent : public OrvaneBase {
public:
    void Reset() { _Reset(); }

protected:
    explicit Dependent(bool (*isServiceReady)()) : _isServiceReady(isServiceReady) {}

    Routine StartProcedure() override;
    Routine OnEnableProcedure() override;

    /// Whether the set-up is to run at all.
    virtual bool _Claim() { return true; }
    virtual Routine _Setup();
    virtual void _Reset() {}

private:
    bool (*_isServiceReady)();
};

} // namespace Kestrelworks::Orvane
