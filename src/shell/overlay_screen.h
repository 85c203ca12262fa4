#pragma once

#include "orvane/orvane.h"

/// A screen on one of the overlay levels. The root view makes it, opens it and closes it; it only asks to be closed.
class OverlayScreen : public InstantiateController {
public:
    /// The close button and the back key.
    void Run();
    /// For the root view: plays the clip forwards, or plays it backwards and destroys the screen.
    void ForceRun(bool state);

protected:
    /// `clip` is in the `Animation` of the screen's own object, and ends with the screen fully open.
    explicit OverlayScreen(QString clip) : _clip(std::move(clip)) {}

    /// Queues the back action. An override calls it.
    void OnCreated() override;

    /// Whether `Run` may close the screen now.
    virtual bool _CanClose() const { return true; }
    /// Plays the clip, while input is blocked.
    virtual Routine _Move(bool state);
    /// The screen has left, and is destroyed later in this frame.
    virtual void _OnClosed() {}
    /// Whether its close button moves with it: such a one shows only while the screen rests in full view. One that
    /// fades in its corner fades with the rest.
    virtual bool _closeMoves() const { return true; }

private:
    void _QueueBackAction();
    Routine _Run(bool state);

    QString _clip;
    QString _backButtonCode;
    bool _isOpen = false;
};

/// An overlay that is a bottom sheet, and moves by the clip "OverlayMove" unless it was swiped away.
class SheetScreen : public OverlayScreen {
public:
    /// For the sheet's event of this name.
    void OnDismissed();

protected:
    SheetScreen() : OverlayScreen("OverlayMove") {}

    Routine _Move(bool state) override;
    /// It lies on the backdrop, which fades in place.
    bool _closeMoves() const override { return false; }

private:
    bool _isDismissed = false;
};
