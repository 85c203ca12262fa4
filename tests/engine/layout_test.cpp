/*
 * Checks where rectangles end up on a canvas of 750 by 1500 units, first from anchors and offsets
 * alone, then under rows, columns and grids. Tests build a small tree, and Place steps the phone
 * so that pending layout is done before it reads a box. A paragraph with a fixed area stands in
 * for wrapping text and counts its measurements, which shows whether layout work is repeated
 * needlessly.
 */
#include "engine/ui/layout_groups.h"
#include "support/phone.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Content of a fixed area, like a text that wraps. Counts how often it is measured.
struct Paragraph final : Component, LayoutPart {
    // The width it would like is 6000 / 10 = 600 at first. Given that width it is 6000 / 600 = 10
    // high, and a narrower one makes it higher.
    std::optional<float> PreferredWidth() const override { return area() / 10; }
    std::optional<float> PreferredHeight(float width) const override {
        ++measured;
        return area() / width;
    }

    LayoutProperty<float> area{this, 6000};
    mutable int measured = 0;
};

struct LayoutTest : testing::Test {
    LayoutTest() { phone.Launch(); }

    static SceneObject& Sized(SceneObject& parent, Vector2 size) {
        SceneObject& child = parent.AddChild("Sized");
        child.rect.sizeDelta = size;
        return child;
    }

    /// "left top width height" on the canvas.
    QString Place(const SceneObject& object) {
        phone.Step();
        const QRectF box = object.rect.toCanvas().mapRect(object.rect.localBox());
        return QString("%1 %2 %3 %4")
            .arg(qRound(box.x()))
            .arg(qRound(box.y()))
            .arg(qRound(box.width()))
            .arg(qRound(box.height()));
    }

    Phone phone;
};

} // namespace

TEST_F(LayoutTest, AnchorsOffsetsScaleAndRotationPlaceARectangle) {
    SceneObject& sheet = phone.root().AddChild("Sheet");
    sheet.rect.anchorMax = {1, 0.5f};
    sheet.rect.pivot = {0, 0};
    sheet.rect.SetOffsets({25, 0}, {-25, -50});
    // Offsets count upwards from the bottom while Place counts from the top. The upper edge is 750
    // - 50 = 700 from the bottom, so 800 from the top.
    EXPECT_EQ(Place(sheet), "25 800 700 700");
    EXPECT_EQ(sheet.rect.offsetMax(), (Vector2{-25, -50}));

    sheet.rect.scale = {0.5f, 0.1f};
    EXPECT_EQ(Place(sheet), "25 1430 350 70");
    sheet.rect.rotation = Turned(90);
    // The pivot is the bottom left corner at (25, 1500). A quarter turn sends the width of 350
    // upwards and the height of 70 to the left, so the box starts at 25 - 70 = -45.
    EXPECT_EQ(Place(sheet), "-45 1150 70 350");
}

TEST_F(LayoutTest, AColumnOfRowsFitsItsContentAndFollowsChanges) {
    SceneObject& column = phone.root().AddChild("Column");
    column.rect.pivot = {0.5f, 1};
    column.Add<ContentSizeFitter>();
    auto& group = column.Add<VerticalLayoutGroup>();
    group.padding = Insets::All(25);
    group.spacing = 10;

    SceneObject& row = column.AddChild("Row");
    row.Add<HorizontalLayoutGroup>().align = Align::End;
    SceneObject& icon = Sized(row, {100, 5});
    SceneObject& words = row.AddChild("Words");
    words.Add<LayoutElement>().flexible = 1;
    auto& paragraph = words.Add<Paragraph>();
    SceneObject& banner = column.AddChild("Banner");
    banner.Add<AspectRatioFitter>().aspectRatio = 2;
    Sized(column, {0, 999}).Add<LayoutElement>().ignoreLayout = true;

    // Padding leaves 700 units of width: 100 for the icon and 600 for the words, which are then 10
    // high. The icon ends on the row's lower edge at 35, and the banner follows at 35 + 10 = 45
    // with a height of 700 / 2. The column adds up to 25 + 10 + 10 + 350 + 25 = 420, without the
    // child that is 999 high.
    EXPECT_EQ(Place(words), "125 25 600 10");
    EXPECT_EQ(Place(icon), "25 30 100 5");
    EXPECT_EQ(Place(banner), "25 45 700 350");
    EXPECT_EQ(Place(column), "0 0 750 420");

    paragraph.area = 60000;
    banner.SetSiblingIndex(0);
    EXPECT_EQ(Place(words), "125 385 600 100");

    // Neither resting, nor moving, nor a change to a neighbour measures it again.
    paragraph.measured = 0;
    column.rect.anchoredPosition = {0, 100};
    banner.SetActive(false);
    // The inactive banner gives up its spacing too: 25 + 100 + 25 = 150.
    EXPECT_EQ(Place(column), "0 -100 750 150");
    EXPECT_EQ(paragraph.measured, 0);
}

TEST_F(LayoutTest, InARowTooNarrowTheWidestContentGivesWay) {
    phone.root().Add<HorizontalLayoutGroup>().justify = Align::Centre;
    Sized(phone.root(), {50, 50});
    SceneObject& words = phone.root().AddChild("Words");
    auto& paragraph = words.Add<Paragraph>();
    // Together the two take 650 of 750 units, so centring leaves 50 on each side. Once the
    // paragraph asks for 9000, it alone shrinks, to 700, and the small box keeps its 50.
    EXPECT_EQ(Place(words), "100 0 600 1500");
    paragraph.area = 90000;
    EXPECT_EQ(Place(words), "50 0 700 1500");
}

TEST_F(LayoutTest, AGridFillsItsRows) {
    auto& grid = phone.root().Add<GridLayoutGroup>();
    grid.columns = 3;
    grid.spacing = 20;
    for (int i = 0; i < 5; ++i)
        phone.root().AddChild("Cell");
    // Child 4 is in the second column of the second row, one cell and one gap from each edge. Two
    // rows of 100 and a gap of 20 give the 220 below.
    EXPECT_EQ(Place(phone.root().child(4)), "120 120 100 100");
    EXPECT_EQ(Layout::PreferredHeight(phone.root(), 750), 220);
}
