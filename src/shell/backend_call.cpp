/*
 * Turns a finished gateway operation into what the user sees. The text of a failure is replaced
 * only when the status is 500, the text is the general one and the root can give a reason;
 * otherwise the gateway's own text stands.
 */
#include "shell/backend_call.h"

#include "shell/loader.h"
#include "shell/view_controller_extension.h"
#include "widgets/toasts.h"

QString BackendCall::text() const {
    const QString text = Firebase().GetResultData(_resultCode);
    const Ref<ViewControllerExtension>& root = ViewControllerExtension::Instance;
    // The local backend fails a change that it cannot keep with 500.
    if (!root || !root->unstoredFault || Firebase().GetResultStatus(_resultCode) != 500 ||
        text != AppStrings::Get("OOPS_ERROR"))
        return text;
    const QString reason = root->unstoredFault();
    return reason.isEmpty() ? text : reason;
}

Routine BackendCall::_Attend(Routine operation) const {
    const InputLock lock;
    const Loading loading;
    co_await std::move(operation);
    if (failed())
        ShowToast(text());
}
