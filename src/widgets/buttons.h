#pragma once

#include "widgets/piece.h"
#include "widgets/simple_button_controller.h"

// Each is bound with `OnPress`.

/// The one red button of a screen.
Piece MainButton(const QString& text);
/// The same, for a button whose press waits on the backend: a `ButtonWait` shows that wait in it.
Piece WaitingButton(const QString& text);
/// With `icon`, that stands before the text.
Piece PillButton(const QString& text, Color fill, Color ink, const QString& icon = {});
/// `name` is what the button does, as it has no text.
Piece RoundButton(const QString& name, const QString& icon, Color fill = color::Paper, Color ink = color::Ink);
/// Docked in a screen's top left corner, clear of the inset.
Piece CloseButton();
/// In the same place.
Piece BackButton();
/// How far below the top of the screen a screen's content is clear of its close button.
float BelowCloseButton();
/// A screen's own close buttons show only while it rests in full view: as it rises or sinks, the screen behind shows
/// its own in the same corner, and two would show at once, one above the other.
void ShowCloseButtons(SceneObject& screen, bool shown);

/// While it lives, a `WaitingButton` shows a spinner in place of its text, so that a person sees that the press is
/// being answered, where the finger was.
class ButtonWait {
public:
    explicit ButtonWait(SceneObject& button);
    ButtonWait(const ButtonWait&) = delete;
    ButtonWait& operator=(const ButtonWait&) = delete;
    ~ButtonWait() { _Show(false); }

private:
    void _Show(bool isWaiting) const;

    Ref<SceneObject> _text;
    Ref<SceneObject> _spinner;
};
