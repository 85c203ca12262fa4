/*
 * Rebuilds a page when that is due and its content is visible.
 */
#include "shell/tab_page.h"

#include "shell/view_controller_extension.h"

#include <QScopedValueRollback>

void TabPage::OnToggle(bool value) {
    _content().SetActive(value);
    _RebuildIfDue();
}

void TabPage::OnNavBar() {
    _isDue = ViewControllerExtension::IsReady && _WantsRebuild();
    _RebuildIfDue();
}

void TabPage::_RebuildIfDue() {
    if (!_isBusy)
        StartRoutine(_Rebuild());
}

Routine TabPage::_Rebuild() {
    // `_isDue` is cleared before the rebuild, so a request that arrives during it causes another
    // round.
    while (_isDue && _content().activeInHierarchy()) {
        const InputLock lock;
        const QScopedValueRollback busy(_isBusy, true);
        _isDue = false;
        co_await _SetSelf();
    }
}
