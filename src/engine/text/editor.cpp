/*
 * Moves a caret and an anchor through UTF-16 text, where one visible character may take several
 * units. Select passes both ends through _Snapped, which pulls them back to a grapheme boundary,
 * while word moves scan over stretches of letters or of other characters.
 */
#include "engine/text/editor.h"

#include <QTextBoundaryFinder>

namespace engine {
namespace {

bool IsLetter(QChar character) {
    return character.isLetterOrNumber() || character.isMark();
}

QTextBoundaryFinder CharactersAt(const QString& text, int position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder;
}

} // namespace

QString Truncated(const QString& text, int length) {
    if (text.size() <= length)
        return text;
    // Cutting "a" plus an emoji at 2 would split the emoji's pair, so only "a" is kept.
    return length <= 0 ? QString() : text.first(text[length - 1].isHighSurrogate() ? length - 1 : length);
}

void Editor::SetText(const QString& text) {
    const bool wasAtEnd = _caret == length();
    _text = text;
    _anchor = _caret = wasAtEnd ? length() : _Snapped(_caret);
}

void Editor::Select(int anchor, int caret) {
    _anchor = _Snapped(anchor);
    _caret = _Snapped(caret);
}

void Editor::SelectWordAt(int position) {
    const int inside = _Snapped(position);
    Select(_SkipBack(inside, true), _SkipOn(inside, true));
}

void Editor::Replace(const QString& inserted, int limit) {
    const int start = selectionStart();
    _text.remove(start, selectionEnd() - start);
    // Room is measured with the selection gone: "hello" with "ell" selected and a limit of 6 has
    // room for four units. Without room nothing is inserted, but the selection is still removed.
    const QString fitting = Truncated(inserted, limit - length());
    _text.insert(start, fitting);
    _anchor = _caret = start + int(fitting.size());
}

int Editor::NextCharacter() const {
    return _caret == length() ? _caret : int(CharactersAt(_text, _caret).toNextBoundary());
}

// Skips the gap, then the word: in "ab, cd", 4 leads over 2 to 0.
int Editor::PreviousWord() const {
    return _SkipBack(_SkipBack(_caret, false), true);
}

int Editor::NextWord() const {
    return _SkipOn(_SkipOn(_caret, false), true);
}

int Editor::_Snapped(int position) const {
    if (position <= 0 || position >= length())
        return std::clamp(position, 0, length());
    QTextBoundaryFinder finder = CharactersAt(_text, position);
    return finder.isAtBoundary() ? position : int(finder.toPreviousBoundary());
}

int Editor::_SkipBack(int position, bool letters) const {
    while (position > 0 && IsLetter(_text[position - 1]) == letters)
        --position;
    return position;
}

int Editor::_SkipOn(int position, bool letters) const {
    while (position < length() && IsLetter(_text[position]) == letters)
        ++position;
    return position;
}

} // namespace engine
