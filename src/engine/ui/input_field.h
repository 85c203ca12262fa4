#pragma once

#include "engine/scene/event.h"
#include "engine/text/editor.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

#include <functional>
#include <optional>

namespace engine {

/// Editable text in its object's rectangle. It paints the text, the caret and the selection itself, in `color`.
class InputField final : public Graphic,
                         public PressHandler,
                         public DragHandler,
                         public WheelHandler,
                         public KeyHandler {
public:
    ContentProperty<Font> font{this};
    ContentProperty<float> fontSize{this, 30};
    ContentProperty<Align> align{this, Align::Start};
    /// Between the rectangle, all of which takes taps, and the text.
    Property<Insets> padding{this};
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

    const QString& text() const { return _editor.text(); }
    /// The limit holds for it, but not the filter. A caret at the end stays at the end.
    void SetText(const QString& text);

    bool isFocused() const { return _isFocused; }
    /// Takes the focus, with the caret at the end. Does nothing while the field is not live.
    void Focus();
    void Unfocus();

    int caretPosition() const { return _editor.caret(); }
    /// Moves the caret, and selects nothing.
    void SetCaretPosition(int position);

    /// What a reader sees: the text, its dots, or the placeholder.
    QString shownText() const;

    void Paint(Painter& painter) const override;
    void Changed(Change change) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Until it has the focus, a drag that starts on it scrolls the form around it.
    bool takesDrags() const override { return _isFocused; }
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void OnKey(const KeyStroke& stroke) override;
    void OnComposition(const Composition& composition) override;
    void OnFocusLost() override;
    QVariant Query(Qt::InputMethodQuery query) const override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    // Each returns whether the key was one of its own.
    bool _Move(const KeyStroke& stroke);
    bool _Shortcut(const KeyStroke& stroke);
    std::optional<int> _Destination(Qt::Key key, bool byWord) const;
    void _Erase(Qt::Key direction, bool byWord);
    void _Enter();
    void _FocusNeighbour(int step);
    void _Type(const QString& typed);
    void _Edited(const QString& before);
    void _MoveCaret(int position, bool selects);
    void _CaretMoved();

    QString _Masked(const QString& plain) const;
    const std::shared_ptr<const ShapedText>& _Shaped() const;
    QRectF _TextBox() const;
    /// Where the shaped text starts in the object's `localBox`.
    QPointF _Origin() const;
    QSizeF _ScrollRange() const;
    /// From the origin.
    QRectF _CaretBox() const;
    int _PositionAt(Vector2 position) const;
    void _RevealCaret();

    Editor _editor;
    ContentProperty<QString> _preedit{this};
    Property<bool> _isCaretLit{this};
    Property<QPointF> _scroll{this};
    bool _isFocused = false;
    bool _hasCaretMoved = false;
    double _blinkStart = 0;
    double _mayBeHiddenUntil = 0;
    mutable std::shared_ptr<const ShapedText> _shaped;
};

} // namespace engine
