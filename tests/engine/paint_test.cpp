/*
 * Checks the pixels that reach the screen and the work spent on them. The fixture hooks a renderer
 * to the phone's display, so each step that needs a paint draws the scene into an image at 0.6
 * pixels per canvas unit; tests then probe pixels, count paints or compare with a full screenshot.
 * Pictures are decoded in the background, so a test that needs them must call Settle first. The
 * last tests cover pixel snapping and the mapping between window and canvas without a phone.
 */
#include "engine/paint/painter.h"
#include "engine/paint/pixel_grid.h"
#include "engine/paint/renderer.h"
#include "engine/paint/screenshot.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "engine/window/viewport.h"
#include "support/bundle_file.h"
#include "support/phone.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace engine;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// Large enough to be decoded on another thread.
QByteArray Banner(Color color) {
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(color.ToQColor());
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Returns the largest difference between two bytes at the same place, 0 when the images are equal.
// Both need the same size and format, since the row length of the first is used for both. Equal
// rows are skipped with one comparison, which keeps many full-screen comparisons quick.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        if (std::memcmp(rowA, rowB, a.bytesPerLine()) != 0)
            for (int i = 0; i < a.bytesPerLine(); ++i)
                largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
    }
    return largest;
}

/// Counts how often it is drawn.
struct Stamp final : Visual {
    // Draws nothing and counts the requests instead. The counter is mutable because drawing is a
    // const operation.
    struct Mark final : Drawing {
        QRectF bounds() const override { return {0, 0, 101, 33}; }
        void Draw(QPainter&, const QColor&) const override { ++drawn; }

        mutable int drawn = 0;
    };

    void Paint(Painter& painter) const override { painter.Draw(mark, {}, Black); }

    // The same drawing is handed over in each paint, so its count runs across frames.
    std::shared_ptr<Mark> mark = std::make_shared<Mark>();
};

struct PaintTest : testing::Test {
    static constexpr double Scale = 0.6;
    // Three MiB. A banner of 600 by 300 pixels at four bytes each takes 720,000 bytes, so no more
    // than four would fit at full size.
    static constexpr qsizetype CacheBytes = 3 << 20;

    PaintTest() {
        // The screen size has to be known before the launch. 450 by 900 pixels is 0.6 times the
        // canvas of 750 by 1500 units.
        phone.machine.profile.screen = surface.size();
        phone.Launch([](SceneObject& root) { root.Add<Image>(); });
        phone.scene().display.present = [this] { renderer.Render(phone.scene(), surface); };
    }

    /// `box` counts from the parent's top left.
    static SceneObject& Place(SceneObject& parent, const QRect& box) {
        SceneObject& object = parent.AddChild("Box");
        object.rect.anchorMin = {0, 1};
        object.rect.anchorMax = {0, 1};
        object.rect.pivot = {0, 1};
        // Boxes count y downwards, while rectangles in the scene count it upwards.
        object.rect.anchoredPosition = {float(box.x()), float(-box.y())};
        object.rect.sizeDelta = {float(box.width()), float(box.height())};
        return object;
    }

    static Image& Panel(SceneObject& parent, const QRect& box, Color color) {
        Image& image = Place(parent, box).Add<Image>();
        image.color = color;
        return image;
    }

    /// Steps until every picture is in.
    void Settle() {
        const QDeadlineTimer deadline(60'000);
        // Steps at least once, so a change made just before is painted even when nothing is
        // loading. The deadline of one minute keeps a picture that never arrives from hanging the
        // run.
        do
            phone.Step();
        while (renderer.isLoading() && !deadline.hasExpired());
    }

    // Takes canvas units from the top left and rounds down to a pixel: (90, 300) reads pixel (54,
    // 180).
    QColor At(int x, int y) const { return surface.pixelColor(int(x * Scale), int(y * Scale)); }

    // The surface and the renderer come before the phone and so outlive it, because the phone's
    // display hook refers to both.
    QImage surface{450, 900, QImage::Format_RGB32};
    Renderer renderer{PictureLoader::Mode::Background, CacheBytes};
    Phone phone;
};

} // namespace

TEST_F(PaintTest, APartialRepaintEqualsAFullOne) {
    // The fixed seed repeats the same scene and changes on each run, so the change number in a
    // failure can be traced.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return int(random() % limit); };
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 24; ++i) {
        // The first eight objects lie on the root and the other sixteen inside one of those eight,
        // so masks, fades and turns also act on children.
        SceneObject& parent = i < 8 ? phone.root() : *objects[below(8)];
        const QRect box = i < 8 ? QRect(below(500), below(1200), 200 + below(300), 200 + below(300))
                                : QRect(below(250) - 50, below(250) - 50, 20 + below(300), 20 + below(300));
        Image& image = Panel(parent, box, Color::Rgb(random(), i % 5 ? 1 : 0.5f));
        SceneObject& object = *objects.emplace_back(&image.object());
        image.radius = i % 3 ? 40.0f : 0.0f;
        image.fit = Fit::Cover;
        // Each kind of decoration appears three times among the 24 objects, at least once on an
        // object of the root.
        switch (i % 8) {
        case 0: object.Add<Mask>().radius = 60; break;
        case 1: object.Add<Mask>().softness = Insets::All(30); break;
        case 2: image.shadow = 24; break;
        case 3: image.outline = 5; break;
        case 4: image.sprite = Sprite::FromBytes(Banner(White)); break;
        case 5: image.sprite = Sprite::Icon("star"); break;
        case 6: object.Add<Text>().text = "Közbaşı Dürüm Evi"; break;
        default: image.fillAmount = 0.6f;
        }
    }

    for (int change = 0; change < 150; ++change) {
        SceneObject& object = *objects[below(int(objects.size()))];
        switch (below(6)) {
        case 0: object.rect.shift = Vector2{float(below(999)), float(below(999))} / 7; break;
        // An inactive object is always switched on again, an active one is switched off about half
        // the time, so the scene does not empty as the changes go on.
        case 1: object.SetActive(!object.activeSelf() || below(2)); break;
        case 2: object.SetSiblingIndex(below(8)); break;
        // Gives 0, 0.5, 1 or 1.5, so a value beyond fully opaque is tried too.
        case 3: object.GetOrAdd<CanvasGroup>().alpha = float(below(4)) / 2; break;
        case 4: object.rect.rotation = Turned(below(3) ? 0 : 30); break;
        default: object.rect.scale = Vector2{1, 1} * (below(3) ? 1 : 1.3f);
        }
        // Without waiting, a picture still being decoded could be missing from the surface but
        // present in the screenshot.
        Settle();
        // Smooth scaling rounds a little differently from one starting pixel to another.
        ASSERT_LE(LargestDifference(surface, Screenshot(phone.scene())), 4) << "after change " << change;
    }
}

TEST_F(PaintTest, PaintsOnlyWhatCanBeSeenToChange) {
    Image& covered = Panel(phone.root(), {100, 100, 100, 100}, Red);
    Panel(phone.root(), {0, 0, 750, 700}, Blue);
    Image& offScreen = Panel(phone.root(), {0, 1600, 100, 100}, Red);
    Image& shown = Panel(phone.root(), {100, 1000, 100, 100}, Red);
    phone.Step();

    covered.color = Black;
    offScreen.color = Black;
    // A shift of 0.1 units is 0.06 pixels, too little to move the box on the pixel grid.
    shown.rect().shift = {0.1f, 0};
    phone.Step(3);
    // The one frame is the first. None of the three changes can be seen: one box lies under the
    // blue panel, one starts at 1600 below a screen of 1500, and one does not move by a pixel.
    EXPECT_EQ(renderer.paintedFrames(), 1);

    shown.color = Black;
    // The region is in pixels: 100, 1000, 100, 100 times 0.6.
    EXPECT_EQ(renderer.Prepare(phone.scene(), surface.size()), QRegion(60, 600, 60, 60));
}

TEST_F(PaintTest, MasksShowWhatLiesBehindTheirCornersAndSoftEdges) {
    Panel(phone.root(), {0, 0, 750, 1500}, Blue);
    SceneObject& rounded = Place(phone.root(), {100, 100, 400, 400});
    rounded.Add<Mask>().radius = {100, 0};
    SceneObject& soft = Place(phone.root(), {100, 700, 400, 400});
    soft.Add<Mask>().softness = {.bottom = 200};
    SceneObject& eased = Place(phone.root(), {550, 700, 150, 400});
    Mask& easedMask = eased.Add<Mask>();
    easedMask.softness = {.bottom = 200};
    easedMask.isEased = true;
    for (SceneObject* mask : {&rounded, &soft, &eased})
        Panel(*mask, {-50, -50, 500, 500}, Red);
    Panel(phone.root(), {480, 100, 20, 20}, Black);
    phone.Step();

    EXPECT_EQ(At(90, 300), Qt::blue);
    // The corner's circle has its centre at (200, 200) and a radius of 100. This point is 127 away
    // and cut off, while (150, 150) is 71 away and stays. The lower corner keeps its square shape
    // through the second radius of 0.
    EXPECT_EQ(At(110, 110), Qt::blue);
    EXPECT_EQ(At(150, 150), Qt::red);
    EXPECT_EQ(At(105, 495), Qt::red);
    EXPECT_EQ(At(490, 110), Qt::black) << "a later sibling is not masked";
    EXPECT_EQ(At(300, 890), Qt::red);
    // The lower 200 of 400 units fade, from 900 to 1100, so 1000 is half way and mixes red and
    // blue evenly.
    EXPECT_NEAR(At(300, 1000).red(), 128, 4);
    EXPECT_NEAR(At(300, 1000).blue(), 128, 4);
    // Half way the eased fade gives 0.5 cubed, 0.125, and 255 times that is about 32.
    EXPECT_NEAR(At(620, 1000).red(), 32, 4) << "half way in, an eased fade shows an eighth";
    EXPECT_EQ(At(620, 850), Qt::red);
}

TEST_F(PaintTest, RoundsPicturesOfAnySizeOnDisplaysOfAnyDepth) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB16}) {
        for (const int side : {200, 600}) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", side " << side);
            surface = surface.convertToFormat(format);
            Image& image = Panel(phone.root(), {100, 100, side, side}, White);
            image.sprite = Sprite::FromBytes(PlainPicture({50, 50}, Qt::red));
            // Half the side as radius makes a circle. An eighth in from both edges lies 0.53 sides
            // from the centre, outside it; a sixth in lies 0.47 sides away, inside.
            image.radius = float(side) / 2;
            Settle();
            EXPECT_EQ(At(100 + side / 8, 100 + side / 8), Qt::white);
            EXPECT_EQ(At(100 + side / 6, 100 + side / 6), Qt::red);
            EXPECT_EQ(At(100 + side * 7 / 8, 100 + side * 7 / 8), Qt::white);
            image.object().Destroy();
            // Repaints without the image, so the next round starts from a clean background.
            Settle();
        }
    }
}

TEST_F(PaintTest, TurnsFadesAndPartlyFillsImages) {
    // The pivot is the top left corner at (100, 500). Turned a quarter, the bar covers x from 100
    // to 120 and y from 200 to 500, so its old place at (300, 510) is empty.
    Panel(phone.root(), {100, 500, 300, 20}, Red).rect().rotation = Turned(90);
    Image& bar = Panel(phone.root(), {0, 1000, 400, 100}, Blue);
    // A quarter of 400 units is 100, so the blue ends between the probes at 90 and 110.
    bar.fillAmount = 0.25f;
    Panel(bar.object(), {300, 0, 100, 100}, Black).object().Add<CanvasGroup>().alpha = 0.5f;
    phone.Step();

    EXPECT_EQ(At(110, 250), Qt::red);
    EXPECT_EQ(At(300, 510), Qt::white);
    EXPECT_EQ(At(90, 1050), Qt::blue);
    EXPECT_EQ(At(110, 1050), Qt::white);
    EXPECT_NEAR(At(350, 1050).red(), 128, 2) << "the fill amount does not clip children";
}

TEST_F(PaintTest, APieceOutlastsMovingScalingAndFading) {
    SceneObject& object = Place(phone.root(), {100, 100, 200, 200});
    const Stamp& stamp = object.Add<Stamp>();
    for (int frame = 0; frame < 30; ++frame) {
        object.rect.shift = Vector2{0.3f, 0.7f} * float(frame);
        // Grows from half size and reaches full size at frame 15, while the opacity rises from 0
        // and the position moves by fractions of a pixel. None of this may ask for the drawing
        // again.
        object.rect.scale = Vector2{1, 1} * std::min(0.5f + float(frame) / 30, 1.0f);
        object.GetOrAdd<CanvasGroup>().alpha = float(frame) / 30;
        phone.Step();
    }
    EXPECT_EQ(stamp.mark->drawn, 1);
}

TEST_F(PaintTest, PicturesAreReadyBeforeTheyScrollInAndTheCacheStaysBounded) {
    SceneObject& list = Place(phone.root(), {0, 0, 750, 40 * 500});
    list.Add<VerticalLayoutGroup>();
    const QByteArray banner = Banner(Red);
    for (int row = 0; row < 40; ++row) {
        // The width of 0 is a placeholder: the column's layout sets it, and the mask would
        // otherwise hide the picture.
        SceneObject& card = Place(list, {0, 0, 0, 500});
        card.Add<Mask>();
        Panel(card, {0, 0, 400, 200}, White).sprite = Sprite::FromBytes(banner);
    }
    Settle();
    EXPECT_EQ(At(200, 100), Qt::red);

    // Three rows of 500 fill the screen, so each jump shows rows that were not visible before.
    for (int row = 3; row < 38; row += 3) {
        list.rect.shift = {0, float(row) * 500};
        phone.Step();
        // Looks at the last visible row, whose picture starts at 1000, after a single step and
        // before Settle. It is red if the picture was decoded ahead of time.
        EXPECT_EQ(At(200, 1100), Qt::red) << row;
        Settle();
        EXPECT_LE(renderer.cachedBytes(), CacheBytes);
    }
}

TEST_F(PaintTest, APictureDamagedInsideIsLeftOutAndNotTriedAgain) {
    QByteArray bytes = Banner(Red);
    // Overwrites the start of the compressed data just after the chunk's name. The header stays
    // intact, so the sprite is still created and the failure comes when the pixels are decoded.
    bytes.replace(bytes.indexOf("IDAT") + 4, 8, "damaged!");
    Image& image = Panel(phone.root(), {0, 0, 400, 200}, White);
    image.sprite = Sprite::FromBytes(bytes);
    ASSERT_TRUE(image.sprite());
    Settle();

    EXPECT_EQ(At(200, 100), Qt::white);
    // A failed picture must not keep asking for new frames, or the display would repaint without
    // end.
    EXPECT_FALSE(phone.scene().display.needsPaint);
}

TEST(PixelGridTest, AHairlineKeepsItsThicknessAndIsNotCoveredByTheRowBelow) {
    for (const auto& [height, pixels] : {std::pair(0.5, 1), std::pair(1.5, 2)}) {
        // Tries ten positions within one pixel, because rounding the two edges separately could
        // make the thickness depend on where the line starts.
        for (double top = 10; top < 11; top += 0.1) {
            const QRect line = Snap(QRectF(0, top, 100, height));
            EXPECT_EQ(line.height(), pixels);
            // QRect::bottom() is the last row inside the box, so one more is the first row below
            // it.
            EXPECT_EQ(line.bottom() + 1, Snap(QRectF(0, top + height, 100, 50)).top());
        }
    }
}

TEST(ViewportTest, CentresTheCanvasAndMapsPointsAtAnyPixelRatio) {
    const Viewport viewport({750, 1500}, {1000, 500}, 1.5);
    // The window is 1500 by 750 pixels. The canvas fits at half a pixel per unit, 375 wide, and
    // the left margin of 562.5 is rounded down.
    EXPECT_EQ(viewport.pixels(), QRect(562, 0, 375, 750));
    // Window point (500, 100) is pixel (750, 150). That gives (750 - 562) / 0.5 = 376 across and
    // 300 from the top, which is 1200 from the bottom. The rectangle below counts from the top
    // instead.
    EXPECT_EQ(viewport.ToCanvas({500, 100}), (Vector2{376, 1200}));
    EXPECT_EQ(viewport.ToWindow({376, 300, 30, 60}), QRectF(500, 100, 10, 20));
}

TEST(ViewportTest, AWindowTooLargeForTheScreenLosesItsBarsBeforeItShrinks) {
    const QSize room(1350, 677);
    EXPECT_EQ(WindowSize({750, 1500}, {800, 600}, room), QSize(800, 600));
    // The height is limited to 677, and half of that is rounded down to 338, so 676 keeps the
    // ratio of 1 to 2. The size above fits the room and keeps its bars; the ones below follow the
    // side that fits.
    EXPECT_EQ(WindowSize({750, 1500}, {450, 900}, room), QSize(338, 676));
    EXPECT_EQ(WindowSize({750, 1500}, {8192, 200}, room), QSize(100, 200));
    EXPECT_EQ(WindowSize({750, 1800}, {200, 8192}, room), QSize(200, 480));
}
