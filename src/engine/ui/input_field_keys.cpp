/*
 * Turns key strokes and input-method compositions into caret moves and edits of `_editor`. A
 * stroke is offered to `_Move`, then to `_Shortcut`, and only what neither claims can erase, end
 * the edit, change the field or type. Typed, pasted and committed text meets in `_Type`, which
 * applies the filter and the limit. `_Type` and `_Erase` both keep a copy of the old text and hand
 * it to `_Edited` after the change.
 */
#include "engine/scene/scene.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/input_field.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Control with Alt is how some keyboards type "@" and "₺".
bool HasControl(const KeyStroke& stroke) {
    return stroke.modifiers.testFlag(Qt::ControlModifier) && !stroke.modifiers.testFlag(Qt::AltModifier);
}

bool HasShift(const KeyStroke& stroke) {
    return stroke.modifiers.testFlag(Qt::ShiftModifier);
}

bool IsControl(QChar character) {
    return character.category() == QChar::Other_Control;
}

/// With "\n" for every kind of line break, or a blank where there is one line only.
QString WithPlainBreaks(QString text, bool isMultiline) {
    // The pair goes first, because the loop below swaps one character for one and would make two
    // breaks of it: "a\r\nb" becomes "a\nb", or "a b" on one line.
    text.replace("\r\n", "\n").replace('\t', ' ');
    for (QChar& character : text)
        if (QStringView(u"\n\r\u2028\u2029").contains(character))
            character = isMultiline ? '\n' : ' ';
    return text;
}

// Asks the hit test at the field's centre, so a field that something else covers there does not
// count. `HitTest` measures from the bottom and `toCanvas` from the top, hence the flip: 100 from
// the top of a canvas 800 high is passed as 700.
bool CanBeTapped(const InputField& field) {
    SceneObject& canvas = Scene::Current().canvas();
    const QPointF centre = field.rect().toCanvas().map(field.rect().localBox().center());
    const SceneObject* hit = HitTest(canvas, {float(centre.x()), canvas.rect.size().y - float(centre.y())});
    return field.isLive() && hit == &field.object();
}

} // namespace

void InputField::OnKey(const KeyStroke& stroke) {
    if (_Move(stroke) || _Shortcut(stroke))
        return;
    switch (stroke.key) {
    case Qt::Key_Backspace: return _Erase(Qt::Key_Left, HasControl(stroke));
    case Qt::Key_Delete: return _Erase(Qt::Key_Right, HasControl(stroke));
    case Qt::Key_Return:
    case Qt::Key_Enter: return _Enter();
    case Qt::Key_Tab: return _FocusNeighbour(HasShift(stroke) ? -1 : 1);
    case Qt::Key_Backtab: return _FocusNeighbour(-1);
    default:
        // Control with a key that nobody claimed types nothing. Control with Alt still types,
        // since `HasControl` is false for it.
        if (!HasControl(stroke))
            _Type(stroke.text);
    }
}

void InputField::OnComposition(const Composition& composition) {
    _preedit = composition.preedit;
    // The selection goes as soon as composing starts, as it would for a typed character. The
    // direction has no effect while there is a selection.
    if (!composition.preedit.isEmpty() && _editor.hasSelection())
        _Erase(Qt::Key_Right, false);
    _CaretMoved();
    _Type(composition.commit);
}

bool InputField::_Move(const KeyStroke& stroke) {
    std::optional<int> destination = _Destination(stroke.key, HasControl(stroke));
    if (!destination)
        return false;
    // A plain arrow goes to the edge of the selection, not one character past the caret: with 3 to
    // 7 selected, Left gives 3 and Right gives 7. Shift and Control keep the ordinary destination.
    const bool leavesSelection = _editor.hasSelection() && !HasShift(stroke) && !HasControl(stroke);
    if (leavesSelection && stroke.key == Qt::Key_Left)
        destination = _editor.selectionStart();
    if (leavesSelection && stroke.key == Qt::Key_Right)
        destination = _editor.selectionEnd();
    _MoveCaret(*destination, HasShift(stroke));
    return true;
}

bool InputField::_Shortcut(const KeyStroke& stroke) {
    const auto isControl = [&](Qt::Key key) { return HasControl(stroke) && stroke.key == key; };
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (isControl(Qt::Key_A)) {
        _editor.Select(0, _editor.length());
        _CaretMoved();
    } else if (isControl(Qt::Key_V) || (HasShift(stroke) && stroke.key == Qt::Key_Insert)) {
        _Type(clipboard.text());
    } else if (isControl(Qt::Key_C) || isControl(Qt::Key_Insert) || isControl(Qt::Key_X)) {
        // The key still counts as handled, and the clipboard keeps what it had. Cutting from a
        // masked field therefore erases nothing either.
        if (isMasked() || !_editor.hasSelection())
            return true;
        clipboard.setText(_editor.selectedText());
        if (stroke.key == Qt::Key_X)
            _Erase(Qt::Key_Right, false);
    } else {
        return false;
    }
    return true;
}

std::optional<int> InputField::_Destination(Qt::Key key, bool byWord) const {
    constexpr qreal Far = std::numeric_limits<float>::max();
    const int end = _editor.length();
    // Steps from the middle of the caret, by whole caret heights. Above the text means its start
    // and below it the end: with a caret 20 high on the first line, Up looks at -10 and gives 0,
    // while Down looks at 30 and gives `end` if the text is only 20 high.
    const auto fromCaret = [&](qreal sideways, int lines) {
        const QRectF caret = _CaretBox();
        const QPointF point = caret.center() + QPointF(sideways, lines * caret.height());
        return point.y() < 0 ? 0 : point.y() > _Shaped()->size().height() ? end : _Shaped()->PositionAt(point);
    };
    switch (key) {
    // Moving by words would give away where a masked text has its blanks.
    case Qt::Key_Left: return !byWord ? _editor.PreviousCharacter() : isMasked() ? 0 : _editor.PreviousWord();
    case Qt::Key_Right: return !byWord ? _editor.NextCharacter() : isMasked() ? end : _editor.NextWord();
    case Qt::Key_Home: return byWord || !isMultiline() ? 0 : fromCaret(-Far, 0);
    case Qt::Key_End: return byWord || !isMultiline() ? end : fromCaret(Far, 0);
    case Qt::Key_Up: return fromCaret(0, -1);
    case Qt::Key_Down: return fromCaret(0, 1);
    default: return std::nullopt;
    }
}

void InputField::_Erase(Qt::Key direction, bool byWord) {
    const QString before = text();
    // An existing selection is what gets erased, whatever the direction. Otherwise the stretch up
    // to the destination is selected first, so `direction` must be a key that `_Destination`
    // knows.
    if (!_editor.hasSelection())
        _editor.Select(_editor.caret(), *_Destination(direction, byWord));
    _editor.Replace({}, 0);
    _Edited(before);
}

void InputField::_Enter() {
    // The break passes through `_Type`, so the limit and the filter hold for it too: a filter that
    // refuses "\n" stops Enter.
    if (isMultiline())
        return _Type("\n");
    Unfocus();
    onSubmit.Invoke();
}

void InputField::_FocusNeighbour(int step) {
    std::vector<Ref<InputField>> fields = Scene::Current().canvas().GetAllInChildren<InputField>();
    // The field itself stays in the list even when it is covered, since its place there is where
    // the step starts.
    std::erase_if(fields, [this](const auto& field) { return field.get() != this && !CanBeTapped(*field); });
    const auto own = std::ranges::find(fields, this, &Ref<InputField>::get) - fields.begin();
    // Adding the size keeps the dividend from going below 0. With three fields, a step of -1 from
    // the first gives (0 - 1 + 3) % 3 = 2, the last.
    fields[(own + step + std::ssize(fields)) % std::ssize(fields)]->Focus();
}

void InputField::_Type(const QString& typed) {
    const auto allows = [&](QChar unit) { return (unit == '\n' || !IsControl(unit)) && (!filter || filter(unit)); };
    QString accepted;
    // Goes by code points while `allows` tests UTF-16 units, so a character made of two units is
    // taken or dropped whole, never halved.
    for (const char32_t code : WithPlainBreaks(typed, isMultiline()).toUcs4())
        if (const QString character = QString::fromUcs4(&code, 1); std::ranges::all_of(character, allows))
            accepted += character;
    // Input that is refused entirely leaves the selection alone instead of erasing it.
    if (accepted.isEmpty())
        return;
    const QString before = text();
    _editor.Replace(accepted, characterLimit > 0 ? characterLimit : ShapedText::MaxLength);
    _Edited(before);
}

} // namespace engine
