#pragma once

#include "orvane/orvane.h"

/// The sign that the app is waiting. Its first child shows while any `Loading` lives.
class LoaderController final : public Component {
public:
    static inline Ref<LoaderController> Instance;

    class Suspension;

    bool isShown() const { return _holders > _suspended; }

private:
    friend class Loading;

    void OnCreated() override { Instance = this; }
    void _Suspend();
    void _Resume();
    void _Count(int holders);

    int _holders = 0;
    int _suspended = 0; ///< of the holders, those that are disregarded
    int _suspensions = 0;
};

/// For as long as it lives, the loader disregards those who hold it now: the app waits for the user in the middle of a
/// load, or something covers the screen. Suspensions nest; a new holder shows the loader meanwhile.
class LoaderController::Suspension {
public:
    Suspension() { _loader->_Suspend(); }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;
    ~Suspension() { Release(); }

    void Release();

private:
    Ref<LoaderController> _loader = LoaderController::Instance;
};

/// Shows the loader for as long as it lives.
class Loading {
public:
    Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { Release(); }

    void Release();

private:
    Ref<LoaderController> _loader = LoaderController::Instance;
};

/// Lasts until a second after the engine time `start`, so that the loader does not merely flash.
Routine HoldLoaderFrom(double start);
