/*
 * Checks the parsing of markup and the measuring and drawing of text, without stored pictures:
 * sizes and drawn pixels are compared with those of a second layout or with simple geometry.
 * SizeOf, LinesOf and Drawn parse a piece of markup and lay it out directly, with no scene. Extent
 * then finds where ink of a given colour lies. The last two tests go through a Text component on a
 * simulated phone instead.
 */
#include "engine/paint/screenshot.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/phone.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const QString Sentence = "Mahallenin lezzetleri sıcacık kapında";

QSizeF SizeOf(const QString& markup, const TextStyle& style = {}, float width = ShapedText::Unwrapped) {
    return ShapedText(RichText::Parse(markup), style, width).size();
}

// Divides by the height of one line in the default style, so the count is right only for styles
// that keep the default font size.
int LinesOf(const QString& markup, const TextStyle& style, float width) {
    return qRound(SizeOf(markup, style, width).height() / SizeOf("").height());
}

/// The box round the pixels of which `matches` holds.
QRect Extent(const QImage& image, const std::function<bool(QColor)>& matches) {
    // Starts as a null rectangle, which adds nothing to a union. If no pixel matches it stays
    // null, with a height of 0.
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

QImage Drawn(const QString& markup, const TextStyle& style = {}, float width = ShapedText::Unwrapped) {
    // Ink beyond 400 by 130 pixels is lost, so texts compared through this picture have to fit it.
    QImage image(400, 130, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ShapedText(RichText::Parse(markup), style, width).Draw(painter, Qt::black);
    return image;
}

bool IsBlack(QColor color) {
    // The value is the largest of the three channels, so pure red has 255 and does not count as
    // black.
    return color.value() < 100;
}

bool IsColoured(QColor color) {
    // The grey edges of smoothed black glyphs have no saturation, so they do not count as
    // coloured.
    return color.saturation() > 150;
}

} // namespace

TEST(RichText, TagsNestAndWhatIsNoTagShowsAsText) {
    // The letters a to f each get a run of their own. `</size>` ends only the inner size, so d has
    // 40 and e is back at 12.5, and it may come before `</color>`, which was opened later. The
    // alpha 80 is hexadecimal for 128. The outer size is never closed and simply lasts to the end.
    const RichText rich = RichText::Parse("a<B>b<size=12.5>c<size=40><color=#FF000080>d</size>e</b></color>f");
    ASSERT_EQ(rich.text, "abcdef");
    ASSERT_EQ(rich.runs.size(), 6u);
    EXPECT_TRUE(rich.runs[1].isBold);
    EXPECT_EQ(rich.runs[3].size, 40);
    EXPECT_EQ(rich.runs[4].size, 12.5f);
    EXPECT_EQ(rich.runs[4].color, QColor(255, 0, 0, 128));
    EXPECT_FALSE(rich.runs[5].isBold || rich.runs[5].color);

    // Unknown tags, closing tags with nothing open, bad values and unfinished tags stay in the
    // text letter for letter.
    for (const QString text :
         {"<u>a</u>", "a</b>", "1 < 2 > 0", "<size=big>", "<size=-4>", "<color=#12>", "<b", "<b=1>"})
        EXPECT_EQ(RichText::Parse(text).text, text);
}

TEST(RichText, ALiteralShowsExactlyAsItIsEvenInCapitals) {
    for (const QString text : {"</b><size=900>çay", "<", "<<b>>", "<\u2060b>", "&lt; \\<i>"}) {
        const RichText rich = RichText::Parse("<b>" + Literal(text) + "</b>");
        EXPECT_EQ(rich.text, text);
        EXPECT_TRUE(rich.runs.front().isBold);
        // Upper-casing after Literal must give what upper-casing the plain text gives, so what
        // Literal returns has to survive a change of case.
        EXPECT_EQ(RichText::Parse(Literal(text).toUpper()).text, text.toUpper());
    }
    // Half of a surrogate pair, as left when an emoji is cut in two. Whatever becomes of it, the
    // tag in front must still count.
    EXPECT_TRUE(RichText::Parse("<b>" + Literal(QChar(0xD83C)) + "</b>").runs.front().isBold);
}

TEST(ShapedText, MeasuresFollowSizeWeightAndBlanks) {
    // Ten times the font size must give ten times the width, so widths may not be rounded at the
    // small size: the factor would multiply the error.
    EXPECT_NEAR(SizeOf(Sentence, {.fontSize = 12.5}).width() * 10, SizeOf(Sentence, {.fontSize = 125}).width(), 3);

    using enum Font::Weight;
    qreal lighter = 0;
    for (const Font::Weight weight : {Regular, SemiBold, Bold, Heavy}) {
        const qreal width = SizeOf(Sentence, {.font = {.weight = weight}}).width();
        // Compares with the weight before and stores the new width in one go. The first weight is
        // compared with 0.
        EXPECT_GT(width, std::exchange(lighter, width));
    }

    EXPECT_GT(SizeOf(" ").width(), 0);
    // Blanks at both ends count towards the width.
    EXPECT_NEAR(SizeOf(" a ").width(), SizeOf("a").width() + SizeOf("  ").width(), 0.1);
    EXPECT_EQ(SizeOf("").height(), SizeOf("Ğy🌯").height());
    EXPECT_EQ(SizeOf("iii", {.font = {Font::Family::Mono}}), SizeOf("WWW", {.font = {Font::Family::Mono}}));
    EXPECT_EQ(SizeOf("₺", {.font = {Font::Family::Mono}}).width(), SizeOf("₺").width());
}

TEST(ShapedText, WrapsShrinksAndElidesWithinItsWidth) {
    struct Case {
        QString text;
        TextStyle style;
        int lines;
    };
    const QString word(30, 'm');
    // The 30 letters have no place to break, so the word itself must be split, into 3 lines at
    // 320. "a\n\nb\n" makes 4 lines: a, an empty one, b, and another empty one after the last
    // break.
    for (const auto& [text, style, lines] : {Case{Sentence, {}, 2}, Case{word, {}, 3}, Case{"a\n\nb\n", {}, 4},
                                             Case{word, {.maxLines = 2}, 2}, Case{"a\nb\nc", {.maxLines = 1}, 1}}) {
        EXPECT_EQ(LinesOf(text, style, 320), lines) << text.toStdString();
        EXPECT_LE(SizeOf(text, style, 320).width(), 320);
    }
    // The blank before the cut goes as well, so the ellipsis stands right after the letter.
    EXPECT_EQ(Drawn("a \nb", {.maxLines = 1}), Drawn("a…"));

    // A minimum size allows shrinking but does not ask for it: a text that fits keeps its size.
    EXPECT_EQ(Drawn("a", {.minFontSize = 10, .maxLines = 1}, 320), Drawn("a"));
    const QSizeF shrunk = SizeOf(Sentence, {.minFontSize = 10, .maxLines = 1}, 320);
    // Between 310 and 320, so the text shrinks no further than it must. The unchanged ratio of
    // width to height below shows that the sentence is still whole and on one line.
    EXPECT_NEAR(shrunk.width(), 315, 5);
    EXPECT_NEAR(shrunk.width() / shrunk.height(), SizeOf(Sentence).width() / SizeOf(Sentence).height(), 0.1);
    // Where even the minimum of 25 is too wide, shrinking stops there and the text is treated like
    // one set at 25 from the start.
    EXPECT_EQ(Drawn(Sentence, {.minFontSize = 25, .maxLines = 1}, 320),
              Drawn(Sentence, {.fontSize = 25, .maxLines = 1}, 320));
}

TEST(ShapedText, DrawsRunsOnOneBaselineAndEmojiInColour) {
    // The two colours let Extent tell the letters apart. The first H is set at 90 and the second
    // at the default size, and the factor 3 below matches a default of 30.
    const QImage price = Drawn("<size=90>H</size><color=#FF0000>H</color>");
    EXPECT_NEAR(Extent(price, IsBlack).bottom(), Extent(price, IsColoured).bottom(), 1);
    EXPECT_NEAR(Extent(price, IsBlack).height(), 3 * Extent(price, IsColoured).height(), 3);

    EXPECT_GT(Extent(Drawn("🍊"), IsColoured).height(), 20);
    // The dots sit on the baseline and the strike runs above them, so the inked box must grow
    // upwards.
    EXPECT_GT(Extent(Drawn(".   .", {.isStruck = true}), IsBlack).height(), Extent(Drawn(".   ."), IsBlack).height());
}

TEST(ShapedText, AbsurdInputGivesAFiniteText) {
    // NaN makes every ordered comparison false, so a limit written as a comparison can let it
    // through.
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    for (const QString& text :
         {QString(1'000'000, 'W'), QString(1'000'000, '\n'), QString("<size=999999999>W<size=0>W")})
        for (const float measure : {notANumber, -1.0f, 30.0f, 1e30f}) {
            // The same odd value serves as font size and as wrapping width.
            const QSizeF size = SizeOf(text, {.fontSize = measure}, measure);
            EXPECT_TRUE(size.width() > 0 && size.height() > 0 && std::isfinite(size.width() + size.height()));
        }
}

TEST(Text, NeverWrapsAtItsPreferredWidthAndFollowsItsChanges) {
    Phone phone;
    phone.Launch();
    Text& text = phone.root().AddChild("Text").Add<Text>();
    const float line = *text.PreferredHeight(0);
    for (const QString& content : {Sentence, QString(" Köfte Y f "), QString("<b>185</b><i> ₺ f</i>")}) {
        // The fields are set directly, with no call to announce it, and the next measurement must
        // already follow them.
        text.text = content;
        text.isRich = content.contains('<');
        // Feeding the preferred width back must give one line. A width rounded down by a fraction
        // would push the last word onto a second.
        EXPECT_EQ(text.PreferredHeight(*text.PreferredWidth()), line);
        EXPECT_EQ(text.PreferredHeight(*text.PreferredWidth() * 0.7f), 2 * line);
    }
    EXPECT_EQ(text.plainText(), "185 ₺ f");
}

TEST(Text, IsPaintedWhereItsAlignmentSays) {
    Phone phone;
    phone.Launch([](SceneObject& root) { root.Add<Image>(); });
    Text& text = phone.root().AddChild("Text").Add<Text>();
    text.text = "HHHH\nH";
    text.color = Black;
    for (const auto& [align, share] : {std::pair{Align::Start, 0.0}, {Align::Centre, 0.5}, {Align::End, 1.0}}) {
        text.align = align;
        text.verticalAlign = align;
        phone.Step();
        const QImage screen = Screenshot(phone.scene());
        const QRect ink = Extent(screen, IsBlack);
        // The ink's left edge should lie at this share of the free space. With 300 free pixels
        // that is 0, 150 or 300. The tolerances leave room for the blank that a font keeps around
        // its letters.
        EXPECT_NEAR(ink.left(), share * (screen.width() - ink.width()), 10);
        EXPECT_NEAR(ink.top(), share * (screen.height() - ink.height()), 15);
    }
}
