#pragma once

#include "engine/scene/event.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace engine {

/// Editable text in its object's rectangle. It paints the text, the caret and the selection itself, in `color`.
class InputField final : public Graphic, public PressHandler, public DragHandler, public KeyHandler {
public:
    ContentProperty<Font> font{this};
    ContentProperty<float> fontSize{this, 30};
    ContentProperty<Align> align{this, Align::Start};
    /// Shown, faintly, while the field is empty.
    ContentProperty<QString> placeholder{this};
    /// Shows a dot for each character, and keeps the text from the clipboard.
    ContentProperty<bool> isMasked{this};
    /// Wraps, and takes Enter as a line break. Otherwise Enter ends the edit.
    ContentProperty<bool> isMultiline{this};

    /// In characters; 0 for no limit.
    int characterLimit = 0;
    /// Which characters may be typed or pasted; all, when empty.
    std::function<bool(QChar)> filter;

    /// Raised when the text changes, by the user or by `SetText`.
    Event<QString> onValueChanged;
    Event<> onFocus;
    /// Raised when the field loses the focus, however it does.
    Event<QString> onEndEdit;
    /// Raised after `onEndEdit` when Enter ended the edit.
    Event<> onSubmit;

    const QString& text() const;
    void SetText(const QString& text);

    bool isFocused() const;
    /// Takes the focus, with the caret at the end. Does nothing while the field is not live.
    void Focus();
    void Unfocus();

    int caretPosition() const;
    /// Moves the caret, and selects nothing.
    void SetCaretPosition(int position);
};

} // namespace engine
