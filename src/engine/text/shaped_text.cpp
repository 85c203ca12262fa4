/*
 * Breaks rich text into lines that fit a width and a number of lines, then answers questions about
 * carets, hits and selections and paints the result. The constructor does all the fitting: _Break
 * lays the text out, _Shrink looks for a smaller font size if the text does not fit, _Elide cuts
 * it as a last resort, and _Place turns the final layout into boxes. Qt's layout works in
 * magnified units, while boxes, carets and points are in the caller's units, so values are
 * multiplied or divided by Magnification wherever the two meet.
 */
#include "engine/text/shaped_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Qt's font sizes are whole pixels, so text is shaped this much larger than it is, and scaled down.
constexpr qreal Magnification = 4;
constexpr float SmallestFontSize = 1;
constexpr float LargestFontSize = 400;
/// Well within the range of Qt's fixed-point numbers.
constexpr float WidestLine = 1'000'000;
constexpr int MostLines = 2'000;
// Each step halves the range that is left, so six narrow it to a sixty-fourth.
constexpr int ShrinkSteps = 6;
/// What the rounding of a layout may take from a width.
constexpr float WidthTolerance = 0.05f;
/// How far a glyph may reach out of its line, as a share of the font size.
constexpr qreal GlyphOverhang = 0.25;
constexpr QChar Ellipsis = u'…';
constexpr QChar ZeroWidthSpace = u'\u200B';

/// Unlike std::clamp, it also catches what is not a number.
float Bounded(float value, float least, float most) {
    // A comparison with NaN is false, so NaN ends up as `least`.
    return value > least ? std::min(value, most) : least;
}

/// Of the same length, so that positions hold.
QString Printable(QString text) {
    for (QChar& character : text) {
        if (character == '\n' || character == QChar::ParagraphSeparator)
            character = QChar::LineSeparator;
        else if (character == '\t')
            character = ' ';
        else if (character.category() == QChar::Other_Control)
            character = ZeroWidthSpace;
    }
    return text;
}

/// Qt would measure all of such a word again for each line of it.
bool StartsEndlessWord(QStringView text) {
    constexpr int LongestWord = 120;
    return text.size() > LongestWord &&
           std::ranges::none_of(text.first(LongestWord), [](QChar character) { return character.isSpace(); });
}

QTextOption Wrapping(QTextOption::WrapMode mode) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setWrapMode(mode);
    return option;
}

} // namespace

qreal AlignedOffset(Align align, qreal room) {
    return align == Align::Centre ? room / 2 : align == Align::End ? room : 0;
}

ShapedText::ShapedText(RichText content, const TextStyle& style, float wrapWidth)
    : _content(std::move(content)), _style(style), _wrapWidth(Bounded(wrapWidth, 0, WidestLine)) {
    if (_content.text.size() > MaxLength)
        _content.text = _content.text.first(MaxLength) + Ellipsis;
    _content.text = Printable(std::move(_content.text));
    _style.maxLines = style.maxLines > 0 ? std::min(style.maxLines, MostLines) : MostLines;
    // Qt otherwise drops most of the layout's details after endLayout, and carets, hit tests and
    // drawing use them later.
    _layout.setCacheEnabled(true);
    // The order matters: when even the smallest size does not fit, _Shrink leaves that size in
    // force and _Elide cuts the text at it.
    if (!_Break() && !_Shrink())
        _Elide();
    _Place();
}

// Tells whether this layout can serve for another width. Text wrapped at 200 whose widest line is
// 150 suits widths from 150 to 200; a wider one might take more words on a line, and a narrower
// one would break differently.
bool ShapedText::Suits(float width) const {
    const float bounded = Bounded(width, 0, WidestLine);
    return bounded == _wrapWidth || (bounded < _wrapWidth && bounded + WidthTolerance >= _size.width());
}

QRectF ShapedText::CaretBox(int position) const {
    // Finds the last line that starts at or before the position, so a position where a line wraps
    // belongs to the next line. Negative positions count as 0, which keeps std::prev within the
    // list.
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, std::max(position, 0), {}, &Line::start));
    return {line.XOf(position), line.box.top(), 0, line.box.height()};
}

int ShapedText::PositionAt(QPointF point) const {
    // The last line is left out of the search and is thus the answer for a point below all lines.
    // A point above the text gets the first line.
    const auto line = std::find_if(_lines.begin(), std::prev(_lines.end()),
                                   [&](const Line& each) { return point.y() < each.box.bottom(); });
    const qreal x = std::clamp<qreal>(point.x() - line->box.left(), 0, WidestLine);
    const int position = line->glyphs.xToCursor(x * Magnification);
    // The end of any line but the last is the start of the next.
    const bool isOnNextLine = position >= line->end() && line != std::prev(_lines.end());
    return isOnNextLine ? _layout.previousCursorPosition(line->end()) : position;
}

std::vector<QRectF> ShapedText::Boxes(int from, int to) const {
    std::vector<QRectF> boxes;
    for (const Line& line : _lines)
        if (std::max(from, line.start()) < std::min(to, line.end()))
            boxes.push_back(
                QRectF({line.XOf(from), line.box.top()}, QPointF(line.XOf(to), line.box.bottom())).normalized());
    return boxes;
}

QRectF ShapedText::bounds() const {
    return QRectF({}, _size).adjusted(-_overhang, -_overhang, _overhang, _overhang);
}

void ShapedText::Draw(QPainter& painter, const QColor& ink) const {
    // The painter's window, mapped back into the text's own units, so that lines wholly above or
    // below it can be skipped.
    const QRectF seen = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    for (const Line& line : _lines) {
        if (line.box.bottom() + _overhang < seen.top() || line.box.top() - _overhang > seen.bottom())
            continue;
        painter.save();
        painter.setPen(ink);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Moved before scaling, as the line's place is in unmagnified units. Drawing at minus the
        // ascent then puts the glyphs' baseline on the origin.
        painter.translate(line.box.left(), line.baseline);
        painter.scale(1 / Magnification, 1 / Magnification);
        line.glyphs.draw(&painter, {0, -line.glyphs.ascent()});
        painter.restore();
    }
}

qreal ShapedText::Line::XOf(int position) const {
    return box.left() + glyphs.cursorToX(std::clamp(position, start(), end())) / Magnification;
}

// Lays out everything afresh, because the text and _shrinkage change between calls. Returns
// whether all the text found a place within maxLines; if not, the layout holds the lines that did.
bool ShapedText::_Break() {
    _layout.setText(_content.text);
    _layout.setFont(_FontOf({}));
    _layout.setFormats(_Formats());
    _layout.beginLayout();
    int end = 0;
    for (int count = 1; count <= _style.maxLines; ++count) {
        // The last line takes all that it can, as an ellipsis may cut a word.
        const bool cutsWords = count == _style.maxLines || StartsEndlessWord(QStringView(_content.text).sliced(end));
        _layout.setTextOption(
            Wrapping(cutsWords ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere));
        QTextLine line = _layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(_wrapWidth * Magnification);
        end = line.textStart() + line.textLength();
    }
    _layout.endLayout();
    return end >= _content.text.size();
}

// Searches by halving between a scale known to fit and one known to be too large. With a font size
// of 20 and a minimum of 10 it tries 15 first, then 17.5 if that fits or 12.5 if it does not.
bool ShapedText::_Shrink() {
    if (!(_style.minFontSize > 0 && _style.minFontSize < _style.fontSize))
        return false;
    float fitting = _shrinkage = _style.minFontSize / _style.fontSize;
    if (!_Break())
        return false;
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        _shrinkage = (fitting + tooLarge) / 2;
        (_Break() ? fitting : tooLarge) = _shrinkage;
    }
    _shrinkage = fitting;
    // The last scale tried may have been too large, so the layout is made again at the best one
    // that fitted.
    return _Break();
}

void ShapedText::_Elide() {
    const QTextLine last = _layout.lineAt(_layout.lineCount() - 1);
    const int start = last.textStart();
    int end = start + last.textLength();
    while (true) {
        // Blanks go before the ellipsis is added. This includes a line separator, which would push
        // the ellipsis onto a line of its own.
        while (end > start && _content.text[end - 1].isSpace())
            --end;
        _content.text = _content.text.first(end) + Ellipsis;
        if (_Break() || end <= start)
            return;
        // The ellipsis did not fit, so one more whole character gives way. At the start of the
        // line the loop ends, with the ellipsis alone there.
        end = _layout.previousCursorPosition(end);
    }
}

void ShapedText::_Place() {
    qreal top = 0;
    _size = {0, 0};
    for (int index = 0; index < _layout.lineCount(); ++index) {
        const QTextLine line = _layout.lineAt(index);
        // The line's own height would grow with each fallback font in it.
        const QFont font = _LargestFontOf(line);
        const QFontMetricsF metrics(font);
        const QRectF box(0, top, _WidthOf(line), (metrics.ascent() + metrics.descent()) / Magnification);
        _lines.push_back({line, box, top + metrics.ascent() / Magnification});
        _size = _size.expandedTo({box.right(), box.bottom()});
        _overhang = std::max(_overhang, font.pixelSize() / Magnification * GlyphOverhang);
        top += box.height() * _style.lineSpacing;
    }
    // A second pass, because the widest line is known only now. Lines are aligned within it, not
    // within the wrap width.
    for (Line& line : _lines)
        line.box.moveLeft(AlignedOffset(_style.align, _size.width() - line.box.width()));
}

QFont ShapedText::_FontOf(const RichText::Run& run) const {
    // Shrinking applies to sizes set by tags as well, so the proportions between runs hold until a
    // bound is reached.
    const float size = Bounded(run.size.value_or(_style.fontSize) * _shrinkage, SmallestFontSize, LargestFontSize);
    Font face = _style.font;
    if (run.isBold)
        face.weight = std::max(face.weight, Font::Weight::Bold);
    QFont font = face.ToQFont(qRound(size * Magnification));
    font.setItalic(run.isItalic);
    font.setStrikeOut(_style.isStruck);
    // Letter spacing is a share of the font size: 0.05 at size 20 is 1 unit, or 4 magnified.
    if (_style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, _style.letterSpacing * size * Magnification);
    return font;
}

QList<QTextLayout::FormatRange> ShapedText::_Formats() const {
    QList<QTextLayout::FormatRange> formats;
    const int length = int(_content.text.size());
    // Runs are in order of their starts. Those beyond the end belong to text that has been cut
    // off, and the last one before it is shortened to fit.
    for (auto run = _content.runs.begin(); run != _content.runs.end() && run->start < length; ++run) {
        if (!run->isBold && !run->isItalic && !run->size && !run->color)
            continue;
        const int end = std::next(run) == _content.runs.end() ? length : std::min(std::next(run)->start, length);
        QTextCharFormat format;
        format.setFont(_FontOf(*run), QTextCharFormat::FontPropertiesSpecifiedOnly);
        if (run->color)
            format.setForeground(*run->color);
        formats.append({run->start, end - run->start, format});
    }
    return formats;
}

QFont ShapedText::_LargestFontOf(const QTextLine& line) const {
    const auto& runs = _content.runs;
    const auto after = [&](int position) {
        return std::ranges::upper_bound(runs, position, {}, &RichText::Run::start);
    };
    const int lastPosition = line.textStart() + std::max(line.textLength() - 1, 0);
    // Looks at the runs from the one in force at the line's first character to the one at its
    // last. With runs starting at 0, 4 and 9, a line covering 5 to 8 sees only the second.
    return _FontOf(*std::ranges::max_element(std::prev(after(line.textStart())), after(lastPosition), {},
                                             [&](const auto& run) { return run.size.value_or(_style.fontSize); }));
}

qreal ShapedText::_WidthOf(const QTextLine& line) const {
    const qreal inked = std::max(line.horizontalAdvance(), line.naturalTextWidth()) / Magnification;
    const int end = line.textStart() + line.textLength();
    const bool isWrapped = end < _content.text.size() && _content.text[end - 1] != QChar::LineSeparator;
    // Blanks at the end of a line count, unless the line wraps at them.
    return isWrapped ? inked : std::max(inked, std::min<qreal>(line.cursorToX(end) / Magnification, _wrapWidth));
}

} // namespace engine
