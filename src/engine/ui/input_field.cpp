/*
 * Runs an editable text field: _editor holds the text and selection, and the shaped form of what
 * shows is built on demand and cached until the content or the wrapping width changes. Painting,
 * hit testing and the input method's caret rectangle share one origin, worked out from padding,
 * alignment and scroll, so they agree on where each character is. Edits and caret moves only set a
 * flag; OnLateUpdate then scrolls to the caret and restarts its blinking, once a frame. Focus is
 * held by the scene's input, and _isFocused mirrors it through Focus and OnFocusLost.
 */
#include "engine/ui/input_field.h"

#include "engine/paint/painter.h"
#include "engine/scene/scene.h"
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr QChar MaskDot = u'•';
constexpr qreal CaretWidth = 3;
constexpr qreal UnderlineWidth = 2;
constexpr double BlinkSeconds = 0.53;
/// A field may be given the focus just before it fades in.
constexpr double FadeInSeconds = 0.5;
constexpr float PlaceholderOpacity = 0.42f;
constexpr Color SelectionColor = Color::Rgb(0x3390FF, 0.32f);

// A single live visual that hides everything, on the object or any ancestor, is enough.
bool IsHidden(const SceneObject& object) {
    const auto hides = [](const Visual* visual) { return visual->isLive() && visual->hidesAll(); };
    return std::ranges::any_of(object.visuals(), hides) || (object.parent() && IsHidden(*object.parent()));
}

/// The nearest scroll offset at which a view of that length shows the span.
qreal Revealing(qreal offset, qreal view, qreal spanStart, qreal spanEnd) {
    // With offset 0 and view 100, a span from 130 to 133 gives 33; with offset 50, a span from 20
    // to 23 gives 20. If the span is longer than the view, the outer min makes its start win.
    return std::min(std::max(offset, spanEnd - view), spanStart);
}

// The range must not be negative, as std::clamp needs ordered bounds; _ScrollRange sees to that.
QPointF Within(QPointF scroll, QSizeF range) {
    return {std::clamp<qreal>(scroll.x(), 0, range.width()), std::clamp<qreal>(scroll.y(), 0, range.height())};
}

} // namespace

void InputField::SetText(const QString& text) {
    const QString before = _editor.text();
    // Cut before the comparison, so that an overlong text whose shortened form is already there
    // raises no event. A limit of 0 or less means none.
    const QString limited = characterLimit > 0 ? Truncated(text, characterLimit) : text;
    if (limited == before)
        return;
    _editor.SetText(limited);
    _Edited(before);
}

void InputField::Focus() {
    if (!isLive())
        return;
    // Done even when the field already has the focus, so a repeated call still sends the caret to
    // the end.
    SetCaretPosition(_editor.length());
    if (_isFocused)
        return;
    Scene& scene = Scene::Current();
    // Set before SetFocus, which may hand kept typing to this field at once. Handlers run in that
    // call can also take the focus away again, hence the second check before onFocus.
    _isFocused = true;
    _mayBeHiddenUntil = scene.time() + FadeInSeconds;
    scene.input.SetFocus(this);
    if (_isFocused)
        onFocus.Invoke();
}

void InputField::Unfocus() {
    // The flag is cleared by OnFocusLost, which SetFocus calls.
    if (_isFocused)
        Scene::Current().input.SetFocus(nullptr);
}

void InputField::SetCaretPosition(int position) {
    _MoveCaret(position, false);
}

QString InputField::shownText() const {
    // Text being composed shows at the caret but is not part of text() until committed. The
    // placeholder is never masked.
    const QString composed = QString(text()).insert(_editor.caret(), _preedit());
    return composed.isEmpty() ? placeholder() : _Masked(composed);
}

void InputField::Paint(Painter& painter) const {
    if (!painter.IsVisible(rect().localBox()))
        return;
    const QRectF box = _TextBox();
    // One line is centred in the rectangle, and may be higher than the padding leaves room for.
    const qreal slack = isMultiline() ? 0 : fontSize();
    // Widened sideways so that a caret at either end of the text is not cut off, yet never beyond
    // the field's own rectangle.
    painter.Clip(box.adjusted(-CaretWidth, -slack, CaretWidth, slack) & rect().localBox());

    const auto& shaped = _Shaped();
    const QPointF origin = _Origin();
    for (const QRectF& selected : shaped->Boxes(_editor.selectionStart(), _editor.selectionEnd()))
        painter.Fill(selected.translated(origin), 0, SelectionColor);
    for (QRectF composed : shaped->Boxes(_editor.caret(), _editor.caret() + int(_preedit().size()))) {
        composed.setTop(composed.bottom() - UnderlineWidth);
        painter.Fill(composed.translated(origin), 0, color());
    }
    const bool isEmpty = text().isEmpty() && _preedit().isEmpty();
    painter.Draw(shaped, origin, isEmpty ? color().WithAlpha(color().a * PlaceholderOpacity) : color());
    if (_isCaretLit())
        painter.Fill(_CaretBox().translated(origin).adjusted(-CaretWidth / 2, 0, CaretWidth / 2, 0), 0, color());
}

void InputField::Changed(Change change) {
    if (change == Change::Content)
        _shaped = nullptr;
    // A field asks for no size, so typing leaves the layout alone.
    Graphic::Changed(Change::Paint);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // A press on an unfocused field does nothing yet: the focus comes with the click, so a press
    // that turns into a drag does not take it.
    if (!_isFocused || Scene::Current().input.busy())
        return;
    const int position = _PositionAt(event.position);
    // One press places the caret, two select a word, more select everything. In a masked field two
    // already select everything, as a word's extent would show where the blanks are.
    if (event.presses == 1)
        _editor.Select(position, position);
    else if (event.presses == 2 && !isMasked())
        _editor.SelectWordAt(position);
    else
        _editor.Select(0, _editor.length());
    _CaretMoved();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (_isFocused || Scene::Current().input.busy())
        return;
    // Worked out before Focus, which moves the caret to the end and may let typing or handlers
    // change the text.
    const int position = _PositionAt(event.position);
    Focus();
    SetCaretPosition(position);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (_isFocused && !Scene::Current().input.busy())
        _MoveCaret(_PositionAt(event.position), true);
}

void InputField::OnScroll(const PointerEvent& event) {
    // One line has no vertical range, so its wheel events go outwards, as do those of a text that
    // fits. The search starts at the parent so that it cannot find this field again.
    if (const QSizeF range = _ScrollRange(); range.height() > 0)
        _scroll = Within(_scroll() - QPointF(0, event.scroll.y), range);
    else if (const Ref<WheelHandler> outer = object().parent()->GetInParents<WheelHandler>())
        outer->OnScroll(event);
}

void InputField::OnFocusLost() {
    // Cleared first, so that handlers of onEndEdit find the field unfocused. Unfinished
    // composition is discarded, the selection collapses to the caret and the view returns to the
    // start.
    _isFocused = false;
    _isCaretLit = false;
    _preedit = QString();
    _scroll = QPointF();
    SetCaretPosition(_editor.caret());
    onEndEdit.Invoke(text());
}

QVariant InputField::Query(Qt::InputMethodQuery query) const {
    // A masked field also answers with dots for its text and selection, keeping the plain
    // characters from the input method while positions still match.
    constexpr Qt::InputMethodHints Secret =
        Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return int(isMasked() ? Secret : isMultiline() ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImCursorRectangle: return rect().toCanvas().mapRect(_CaretBox().translated(_Origin()));
    case Qt::ImCursorPosition: return _editor.caret();
    case Qt::ImAnchorPosition: return _editor.anchor();
    case Qt::ImSurroundingText: return _Masked(text());
    case Qt::ImCurrentSelection: return _Masked(_editor.selectedText());
    default: return {};
    }
}

void InputField::OnLateUpdate() {
    if (!_isFocused)
        return;
    const double now = Scene::Current().time();
    // While the field shows, the deadline keeps moving to the present, so hiding it later costs it
    // the focus on the next update. Only Focus grants time ahead: focused at 10.0, it may stay
    // hidden until 10.5.
    if (!IsHidden(object()))
        _mayBeHiddenUntil = now;
    else if (now > _mayBeHiddenUntil)
        return Unfocus();

    // Scrolling only after a move lets the wheel take the view away from a resting caret.
    if (std::exchange(_hasCaretMoved, false)) {
        _blinkStart = now;
        _RevealCaret();
    }
    // Lit for the first 0.53 of every 1.06 seconds: 1.2 seconds after a move the remainder is
    // 0.14, so it shows.
    _isCaretLit = !_editor.hasSelection() && std::fmod(now - _blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
}

void InputField::OnDisable() {
    Unfocus();
}

void InputField::_Edited(const QString& before) {
    _CaretMoved();
    if (text() == before)
        return;
    Changed(Change::Content);
    // Raised last, when the caret and the cached shape already reflect the new text.
    onValueChanged.Invoke(text());
}

void InputField::_MoveCaret(int position, bool selects) {
    _editor.Select(selects ? _editor.anchor() : position, position);
    _CaretMoved();
}

void InputField::_CaretMoved() {
    _hasCaretMoved = true;
    // Text being composed is shown at the caret.
    Changed(_preedit().isEmpty() ? Change::Paint : Change::Content);
}

QString InputField::_Masked(const QString& plain) const {
    // One dot per UTF-16 unit keeps the length, so caret positions hold in both forms.
    return isMasked() ? QString(plain.size(), MaskDot) : plain;
}

const std::shared_ptr<const ShapedText>& InputField::_Shaped() const {
    const float width = isMultiline() ? float(_TextBox().width()) : ShapedText::Unwrapped;
    if (!_shaped || !_shaped->Suits(width)) {
        // A newline becomes exactly one space, so positions in the shaped line still match the
        // editor's.
        const QString shown = isMultiline() ? shownText() : shownText().replace('\n', ' ');
        _shaped = std::make_shared<ShapedText>(RichText{shown}, TextStyle{font(), fontSize(), align()}, width);
    }
    return _shaped;
}

QRectF InputField::_TextBox() const {
    return rect().localBox().adjusted(padding().left, padding().top, -padding().right, -padding().bottom);
}

QPointF InputField::_Origin() const {
    const QRectF box = _TextBox();
    const QSizeF room = box.size() - _Shaped()->size();
    const QPointF offset(AlignedOffset(align(), std::max<qreal>(room.width(), 0)),
                         isMultiline() ? 0 : room.height() / 2);
    return box.topLeft() + offset - Within(_scroll(), _ScrollRange());
}

QSizeF InputField::_ScrollRange() const {
    // Text of 500 by 40 in a box of 300 by 60 gives 200 by 0. Only one axis ever scrolls.
    const QSizeF excess = (_Shaped()->size() - _TextBox().size()).expandedTo({0, 0});
    return isMultiline() ? QSizeF(0, excess.height()) : QSizeF(excess.width(), 0);
}

QRectF InputField::_CaretBox() const {
    QRectF caret = _Shaped()->CaretBox(_editor.caret() + int(_preedit().size()));
    // Blanks do not wrap, and must not carry the caret out of sight.
    if (isMultiline())
        caret.moveLeft(std::min(caret.left(), _TextBox().right() - _Origin().x()));
    return caret;
}

int InputField::_PositionAt(Vector2 position) const {
    // Undoes the translation by the origin that Paint applies.
    return _Shaped()->PositionAt(ToLocal(object(), position) - _Origin());
}

void InputField::_RevealCaret() {
    const QRectF caret = _CaretBox();
    const QSizeF view = _TextBox().size();
    _scroll = Within({Revealing(_scroll().x(), view.width(), caret.left(), caret.right()),
                      Revealing(_scroll().y(), view.height(), caret.top(), caret.bottom())},
                     _ScrollRange());
}

} // namespace engine
