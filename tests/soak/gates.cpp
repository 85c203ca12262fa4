#include "soak/gates.h"

#include "shell/nav_bar_controller.h"
#include "shell/view_controller_extension.h"

namespace soak {

namespace {

/// A state that a step of the app leaves behind is given this long to be mended, as a sign-out is.
constexpr double GraceSeconds = 3;

} // namespace

void Gates::Check() {
    const bool isOpenToAStranger = ViewControllerExtension::Instance && NavBarController::Instance &&
                                   NavBarController::Instance->code() == AccountTab && !Firebase().isFullComplete();
    if (!isOpenToAStranger) {
        _accountOpenSince = -1;
        return;
    }
    if (_accountOpenSince < 0)
        _accountOpenSince = _now();
    if (_now() - _accountOpenSince > GraceSeconds)
        _phone.Fail("The app shows the account tab to a user who is not registered and verified.");
}

} // namespace soak
