/*
 * Checks helpers for colours, times, vectors, text and random values by comparing their results
 * with literals. The conversion, modifier and string tests keep no state between calls. The random
 * test relies on the generator's shared seed, so it sets the seed before drawing and again before
 * it repeats the draw.
 */
#include "orvane/utilities/converter.h"
#include "orvane/utilities/modifier.h"
#include "orvane/utilities/random_variable_generator.h"
#include "orvane/utilities/string_helper.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Kestrelworks::Orvane;

TEST(ConverterTest, ReadsColoursAndGivesBlackForAnythingElse) {
    // Six digits get full alpha, and a lone seventh is dropped. A sign or a line break makes the
    // whole text invalid, although many number parsers would let it pass.
    const std::pair<QString, QString> cases[] = {
        {"#FF000080", "#FF000080"}, {"0x00FF00", "#00FF00FF"}, {"ff8001", "#FF8001FF"}, {"1234567", "#123456FF"},
        {"", "#000000FF"},          {"#FFF", "#000000FF"},     {"orange", "#000000FF"}, {"FFFFFFzz", "#000000FF"},
        {"+FFFFF", "#000000FF"},    {"FFFFF\n", "#000000FF"},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(Converter::ColorToHex(Converter::HexToColor(text)), colour) << text.toStdString();
    // Components are held to 0..1 before scaling: 2 gives FF, -1 gives 00, and 0.5 * 255 = 127.5
    // rounds up to 80.
    EXPECT_EQ(Converter::ColorToHex({2, -1, 0.5f, 1}), "#FF0080FF");
}

TEST(ConverterTest, WritesTimes) {
    EXPECT_EQ(Converter::MillisToHumanReadable(61'500, true), "01:01500");
    // One millisecond short of the hour is cut down, not rounded up to 01:00:00.
    EXPECT_EQ(Converter::MillisToHumanReadable(3'599'999, false), "59:59");
    EXPECT_EQ(Converter::MillisToHumanReadable(7'205'000.5, true), "02:00:050.5");
    EXPECT_EQ(Converter::MillisToDateTime(86'400'250).toString(Qt::ISODateWithMs), "1970-01-02T00:00:00.250Z");
}

TEST(ModifierTest, ReplacesOneComponent) {
    EXPECT_EQ(Modifier::Modify(Vector2{1, 2}, 7, VectorModifier::Y), (Vector2{1, 7}));
    EXPECT_EQ(Modifier::Modify(Vector2{1, 2}, 7, VectorModifier::Z), (Vector2{1, 2}));
    EXPECT_EQ(Modifier::Modify(Transparent, 1, ColorModifier::A), Black);

    Color color = White;
    // 51 is read on the 0..255 scale: 51 / 255 = 0.2.
    Modifier::Modify(&color, 51, ColorModifier::G);
    EXPECT_EQ(color, (Color{1, 0.2f, 1, 1}));
}

TEST(StringHelperTest, PadsAndCasesByCulture) {
    EXPECT_EQ(StringHelper::AddPrefix("7", "0", 3), "007");
    EXPECT_EQ(StringHelper::AddPrefix("1234", "0", 3), "1234");
    // The filler is added whole, so the result may pass the wanted length: "ab" is 2, "abab" is 4.
    EXPECT_EQ(StringHelper::AddSuffix("", "ab", 3), "abab");
    EXPECT_EQ(StringHelper::HumanCase("kEBAPÇI  iSMAİL", QLocale("tr_TR")), "kebapçı  İsmail");
    EXPECT_EQ(StringHelper::Split("a--b----", "--"), (QStringList{"a", "b", "", ""}));
}

TEST(StringHelperTest, ChunksWithoutCuttingWords) {
    EXPECT_EQ(StringHelper::Chunk("çğıöşü!", 3), (QStringList{"çğı", "öşü", "!"}));
    const std::pair<QString, QStringList> cases[] = {
        {"hello world", {"hello", "world"}},
        {"one two\nsix", {"one", "two", "six"}},
        {"four a b", {"four", "a b"}},
        {"", {}},
    };
    // With a limit of 4, "hello" stays whole although it is longer, and "a b" shares a piece
    // because it takes 3.
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(StringHelper::ChunkByWords(text, 4), pieces) << text.toStdString();
}

TEST(RandomVariableGeneratorTest, KeepsToItsAlphabetAndRangeAndRepeatsASeed) {
    using namespace RandomVariableGenerator;
    Seed(7);
    const QString code = GetString(2000, true, false, true);
    EXPECT_TRUE(QRegularExpression("^[A-Z0-9]{2000}$").match(code).hasMatch());
    // 26 letters and 10 digits make 36; in 2000 draws a missing one is practically impossible.
    EXPECT_EQ(std::set(code.begin(), code.end()).size(), 36u);

    std::set<int> open, closed;
    for (int i = 0; i < 200; ++i) {
        open.insert(GetInt(0, 2, false));
        closed.insert(GetInt(0, 2, true));
    }
    EXPECT_EQ(open, (std::set{0, 1}));
    EXPECT_EQ(closed, (std::set{0, 1, 2}));

    // Other draws came in between, so equal text shows that the seed alone fixes the sequence.
    Seed(7);
    EXPECT_EQ(GetString(2000, true, false, true), code);
}
