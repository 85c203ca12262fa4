#pragma once

#include <QString>

#include <algorithm>

namespace engine {

/// At most `length` units from the start of the text, without half a surrogate pair at the end.
QString Truncated(const QString& text, int length);

/// A text with a caret and a selection. Neither ever lies inside what a reader takes for one character.
class Editor {
public:
    const QString& text() const { return _text; }
    int length() const { return int(_text.size()); }
    int caret() const { return _caret; }
    /// The other end of the selection.
    int anchor() const { return _anchor; }

    int selectionStart() const { return std::min(_anchor, _caret); }
    int selectionEnd() const { return std::max(_anchor, _caret); }
    bool hasSelection() const { return _anchor != _caret; }
    QString selectedText() const { return _text.sliced(selectionStart(), selectionEnd() - selectionStart()); }

    /// A caret at the end stays at the end.
    void SetText(const QString& text);
    void Select(int anchor, int caret);
    void SelectWordAt(int position);
    /// Puts as much in the selection's place as keeps the text within `limit`.
    void Replace(const QString& inserted, int limit);

    // The places next to the caret.
    int PreviousCharacter() const { return _Snapped(_caret - 1); }
    int NextCharacter() const;
    int PreviousWord() const;
    int NextWord() const;

private:
    int _Snapped(int position) const;
    /// Where the stretch of letters, or of other characters, that touches the position ends on that side.
    int _SkipBack(int position, bool letters) const;
    int _SkipOn(int position, bool letters) const;

    QString _text;
    int _anchor = 0;
    int _caret = 0;
};

} // namespace engine
