/*
 * Opens and closes a full-screen panel and keeps the back key in step with it. _Show claims the
 * key, brings the panel to the front and plays the view in, while _Hide gives the key up and waits
 * until the view is inactive. Both hold an input lock until they finish.
 */
#include "screens/overlays/full_screen_panel.h"

void FullScreenPanel::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void FullScreenPanel::ForceRun() {
    StartRoutine(_Close());
}

Routine FullScreenPanel::_Show(BackKey backKey) {
    const InputLock lock;
    _TakeBackKey(backKey);
    object().MoveToFront();
    ShowCloseButtons(view->object(), false);
    co_await Seconds(view->SetActive(true));
    ShowCloseButtons(view->object(), true);
}

Routine FullScreenPanel::_Hide() {
    const InputLock lock;
    BackButtonController::Unqueue(_backButtonCode);
    ShowCloseButtons(view->object(), false);
    view->SetActive(false);
    // Not by the clip's length: until the view has really gone, it would ignore being shown again.
    co_await Until([this] { return !view->object().activeSelf(); });
}

void FullScreenPanel::_TakeBackKey(BackKey backKey) {
    // Gives up the earlier claim first, as _backButtonCode has room for only one.
    BackButtonController::Unqueue(_backButtonCode);
    _backButtonCode = backKey == BackKey::Closes ? BackButtonController::Queue(this, [this] { Run(); })
                                                 : BackButtonController::Block(this);
}

void AddPanelView(FullScreenPanel& panel, Piece view) {
    view.Fill(color::DarkGold)
        .Solid()
        .Do([&](SceneObject& object) { panel.view = AddShowHide(object, {RiseIn(object)}); })
        .Hidden()
        .Into(panel.object());
}

Piece TitleBesideClose(Piece title) {
    // The left margin leaves room for the close button.
    const Insets margins{space::Text + dimen::Tap + space::List, dimen::HeaderTop - SafeArea(), space::Text, 0};
    return title.Lines(1, style::Strong.size).Height(dimen::Tap).Dock(Align::Stretch, Align::Start, margins);
}
