#pragma once

#include "widgets/widgets.h"

/// One panel of the full-screen host. Its object stays active, so that its routines can run while `view` is hidden.
class FullScreenPanel : public Component {
public:
    Ref<GameObjectController> view;

    /// The close button and the back key.
    void Run();
    /// Closes the panel, whether or not input is allowed.
    void ForceRun();

protected:
    enum class BackKey { Closes, Ignored };

    /// Brings the view in over every other panel. Input is blocked meanwhile, as it is during `_Hide`.
    Routine _Show(BackKey backKey = BackKey::Closes);
    Routine _Hide();
    /// The key never reaches a screen behind the panel, even when it is ignored.
    void _TakeBackKey(BackKey backKey);
    /// What `ForceRun` runs. An override awaits `_Hide`.
    virtual Routine _Close() { return _Hide(); }

private:
    QString _backButtonCode;
};

/// Makes `view` the panel's hidden view, which covers the screen in gold and rises from below.
void AddPanelView(FullScreenPanel& panel, Piece view);
/// Docks a label beside the close button.
Piece TitleBesideClose(Piece title);
