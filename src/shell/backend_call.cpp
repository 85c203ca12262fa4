#include "shell/backend_call.h"

#include "shell/loader.h"
#include "widgets/toasts.h"

Routine BackendCall::_Attend(Routine operation) const {
    const InputLock lock;
    const Loading loading;
    co_await std::move(operation);
    if (failed())
        ShowToast(text());
}
