#include "shell/loader.h"

void LoaderController::Suspend(bool isSuspended) {
    _isSuspended = isSuspended;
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
