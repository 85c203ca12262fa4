#include "shell/loader.h"

void LoaderController::_Suspend() {
    ++_suspensions;
    _suspended = _holders;
    _Count(0);
}

void LoaderController::_Resume() {
    if (--_suspensions == 0)
        _suspended = 0;
    _Count(0);
}

void LoaderController::Suspension::Release() {
    if (const auto loader = std::exchange(_loader, nullptr))
        loader->_Resume();
}

void LoaderController::_Count(int holders) {
    _holders += holders;
    // Those who let go may have been disregarded ones, and a later holder must still show it.
    _suspended = std::min(_suspended, _holders);
    object().child(0).SetActive(isShown());
}

Loading::Loading() {
    _loader->_Count(1);
}

void Loading::Release() {
    if (const auto loader = std::exchange(_loader, nullptr))
        loader->_Count(-1);
}

Routine HoldLoaderFrom(double start) {
    return Until([start] { return Scene::Current().time() - start >= 1; });
}
