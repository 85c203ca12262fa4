#pragma once

#include "engine/scene/component.h"
#include "orvane/namespaces.h"

#include <QString>

#include <typeinfo>

namespace Kestrelworks::Orvane {

/// A component whose hooks run guarded procedures: a set-up on its start and on every later enable, an unset when it
/// is disabled or destroyed. A class that overrides a hook itself replaces the procedure of that hook.
class OrvaneBase : public Component {
public:
    /// Whether destroying the component releases the pictures on its object and its active children.
    bool canCleanMemoryOnDestroy = true;

    /// Null until the first hook.
    const std::type_info* type() const { return _type; }
    bool isStarted() const { return _isStarted; }
    bool setupRunning() const { return _setupRunning; }
    bool setupComplete() const { return _setupComplete; }
    bool unsetRunning() const { return _unsetRunning; }
    bool unsetComplete() const { return _unsetComplete; }

    bool excludeFromLogger() const;
    bool cleanMemoryOnDestroy() const;

protected:
    // An override ends with the base's procedure, which marks it as complete.
    virtual Routine StartProcedure();
    virtual Routine OnEnableProcedure();
    virtual void OnDisableProcedure();
    virtual void OnDestroyProcedure();
    virtual const std::type_info* GetInstanceType() const { return &typeid(*this); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _canSetup() const { return !_setupRunning && !_setupComplete; }
    bool _canUnset() const { return _setupComplete && !_unsetRunning && !_unsetComplete; }

    void _BeginSetup();
    void _Unset(void (OrvaneBase::*procedure)());
    void _CleanMemory();

    const std::type_info* _type = nullptr;
    bool _hadStartHook = false;
    bool _isStarted = false;
    bool _setupRunning = false;
    bool _setupComplete = false;
    bool _unsetRunning = false;
    bool _unsetComplete = false;
};

/// The class's name with its namespaces; empty for null.
QString FullName(const std::type_info* type);
/// The class's name alone.
QString ClassName(const std::type_info* type);

} // namespace Kestrelworks::Orvane
