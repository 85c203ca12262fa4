#pragma once

#include "orvane/orvane.h"

/// The sign that the app is waiting. Its first child shows while any `Loading` lives.
class LoaderController final : public Component {
public:
    static inline Ref<LoaderController> Instance;

    bool isShown() const { return _holders > 0 && !_isSuspended; }
    /// Keeps it away, whoever holds it: in the middle of a load the app waits for the user, or has given up.
    void Suspend(bool isSuspended);

private:
    friend class Loading;

    void OnCreated() override { Instance = this; }
    void _Count(int holders);

    int _holders = 0;
    bool _isSuspended = false;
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
