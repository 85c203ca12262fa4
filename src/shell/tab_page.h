#pragma once

#include "orvane/orvane.h"
#include "shell/nav_bar_controller.h"

/// A page under the nav bar. Its object stays active, and everything that it shows is in that object's first child.
class TabPage : public Component {
public:
    /// While it rebuilds.
    bool isBusy() const { return _isBusy; }

    /// Shows or hides the content. A rebuild that fell due while it was hidden runs when it shows again.
    void OnToggle(bool value);
    /// Rebuilds the page if `_WantsRebuild`. An override calls it.
    virtual void OnNavBar();
    /// Also called once at start-up, before the first `OnNavBar`.
    virtual void OnActiveAddressChanged() {}

protected:
    explicit TabPage(int code) : _code(code) {}

    bool _isSelected() const { return NavBarController::Instance->code() == _code; }
    virtual bool _WantsRebuild() const { return _isSelected(); }
    /// The rebuild. Input is blocked throughout, the app state is loaded, and no two run at once.
    virtual Routine _SetSelf() = 0;
    /// Whether this differs from the fingerprint given the time before. The first always does.
    bool _HasChanged(const QString& fingerprint) { return std::exchange(_lastValue, fingerprint) != fingerprint; }

private:
    SceneObject& _content() const { return object().child(0); }
    void _RebuildIfDue();
    Routine _Rebuild();

    int _code;
    bool _isDue = false;
    bool _isBusy = false;
    std::optional<QString> _lastValue;
};
