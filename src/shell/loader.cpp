#include "shell/loader.h"

void LoaderController::Suspend(bool isSuspended) {
    _suspended = isSuspended ? _holders : 0;
    _Count(0);
}

void LoaderController::_Count(int holders) {
    _holders += holders;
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
