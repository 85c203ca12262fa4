#pragma once

#include "engine/paint/painter.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

#include <QTextLayout>

#include <limits>

namespace engine {

/// Means what the `Text` properties of the same names mean.
struct TextStyle {
    Font font;
    float fontSize = 30;
    Align align = Align::Start;
    float minFontSize = 0;
    int maxLines = 0;
    float lineSpacing = 1;
    float letterSpacing = 0;
    bool isStruck = false;
};

/// Where something starts that leaves `room` to spare.
qreal AlignedOffset(Align align, qreal room);

/// Text broken into lines and turned into glyphs. Measures are in canvas units from its top left, with y down.
class ShapedText final : public Drawing {
public:
    static constexpr float Unwrapped = std::numeric_limits<float>::infinity();
    /// A longer text is cut short, so that no text can stall a frame.
    static constexpr int MaxLength = 20'000;

    ShapedText(RichText content, const TextStyle& style, float wrapWidth = Unwrapped);

    /// As wide as the widest line; the other lines are aligned within that.
    QSizeF size() const { return _size; }
    /// Whether shaping it again for that width would change nothing.
    bool Suits(float width) const;

    /// Without width, and as high as the line.
    QRectF CaretBox(int position) const;
    int PositionAt(QPointF point) const;
    /// One box for each line that the range touches.
    std::vector<QRectF> Boxes(int from, int to) const;

    QRectF bounds() const override;
    void Draw(QPainter& painter, const QColor& ink) const override;

private:
    struct Line {
        QTextLine glyphs;
        QRectF box;
        qreal baseline;

        int start() const { return glyphs.textStart(); }
        int end() const { return start() + glyphs.textLength(); }
        qreal XOf(int position) const;
    };

    /// Returns whether all of the text has found room.
    bool _Break();
    bool _Shrink();
    void _Elide();
    void _Place();
    QFont _FontOf(const RichText::Run& run) const;
    QList<QTextLayout::FormatRange> _Formats() const;
    QFont _LargestFontOf(const QTextLine& line) const;
    qreal _WidthOf(const QTextLine& line) const;

    RichText _content;
    TextStyle _style;
    float _wrapWidth;
    float _shrinkage = 1;
    QTextLayout _layout;
    std::vector<Line> _lines;
    QSizeF _size;
    qreal _overhang = 0;
};

} // namespace engine
