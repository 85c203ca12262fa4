/*
 * Drives small interface components with simulated touches, keys and language changes on a
 * launched phone. Callbacks and witnesses write names into the shared `events`, whose order the
 * tests compare, while positions, colours and files are read directly. Input takes effect only as
 * frames pass, so each movement is followed by a step or a wait.
 */
#include "orvane/controllers/transform_2d_controller.h"
#include "orvane/misc/bezel_controller.h"
#include "orvane/misc/language_listener.h"
#include "orvane/misc/screenshot_controller.h"
#include "orvane/misc/scroll_rect_click_conflict_resolver.h"
#include "orvane/misc/scroll_rect_conflict_resolver.h"
#include "orvane/misc/slider_controller.h"
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

constexpr Vector2 Middle{375, 750};

/// Makes the object a scroll view whose content can move 1000 units either way.
ScrollView& AddScrollView(SceneObject& viewport, Axis axis) {
    ScrollView& view = viewport.Add<ScrollView>();
    view.axis = axis;
    view.content = viewport.AddChild("Scrolled");
    view.content->rect.sizeDelta = {2000, 2000};
    // The content starts halfway along its range, so a drag in either direction has room and is
    // not stopped by an edge.
    view.content->rect.anchoredPosition = axis == Axis::Vertical ? Vector2{0, 1000} : Vector2{-1000, 0};
    return view;
}

struct SmallComponentsTest : testing::Test {
    SmallComponentsTest() { phone.Launch(); }

    void Note(Callback& event, const QString& name) {
        // The name is captured by value because the callback outlives this call.
        event.Add([this, name] { events << name; });
    }

    Text& AddListener(const QString& code, const Translations& translations) {
        SceneObject& label = phone.root().AddChild("Label");
        // The listener is configured before a frame passes; the tests step once before they read
        // the text.
        LanguageListener& listener = label.Add<LanguageListener>();
        listener.code = code;
        listener.translations = translations;
        return label.Add<Text>();
    }

    // Declared before `phone`, so callbacks that run while the phone is destroyed still find it.
    QStringList events;
    FrameworkPhone phone;
};

} // namespace

TEST_F(SmallComponentsTest, ADraggedRectangleFollowsThePointerUntilItIsDisabled) {
    SceneObject& card = phone.root().AddChild("Card");
    auto& mover = card.Add<Transform2DController>();
    mover.coefficient = 0.5;
    auto& area = card.Add<DragArea>();
    area.onBeginDrag.Add(&mover, &Transform2DController::OnDragBegin);
    area.onDrag.Add(&mover, &Transform2DController::OnDrag);
    area.onEndDrag.Add(&mover, &Transform2DController::OnDragEnd);
    Note(mover.onDragBegin, "begin");
    Note(mover.onDrag, "drag");
    Note(mover.onDragEnd, "end");

    const auto moveTo = [&](Vector2 offset) {
        phone.scene().input.Move(Middle + offset);
        phone.Step();
        return card.rect.anchoredPosition();
    };
    phone.scene().input.Press(Middle);
    // The first movement only begins the drag, and its position becomes the origin. The next is
    // (100, -40) away from there, which the coefficient of 0.5 turns into (50, -20).
    EXPECT_EQ(moveTo({20, 0}), Vector2());
    EXPECT_EQ(moveTo({120, -40}), (Vector2{50, -20}));
    // Disabling in the middle of a drag ends it, hence "end" before the pointer is released, and
    // the next movement is ignored.
    mover.SetEnabled(false);
    EXPECT_EQ(moveTo({200, 0}), (Vector2{50, -20}));
    EXPECT_EQ(events, (QStringList{"begin", "drag", "drag", "end"}));

    mover.SetEnabled(true);
    // The pointer is still down, so the drag begins anew here without a jump. The 20 units that
    // follow move the card by 10, from 50 to 60.
    EXPECT_EQ(moveTo({220, 0}), (Vector2{50, -20}));
    EXPECT_EQ(moveTo({240, 0}), (Vector2{60, -20}));
    phone.scene().input.Release(Middle + Vector2{240, 0});
    phone.Step();
    EXPECT_EQ(events.last(), "end");
    EXPECT_EQ(mover.onDragBeginInputPosition, Transform2DController::NoDrag);
}

TEST_F(SmallComponentsTest, AGestureGoesWholeToTheAxisOfItsLargerMovement) {
    auto& resolver = phone.root().Add<ScrollRectConflictResolver>();
    ScrollView& page = AddScrollView(phone.root(), Axis::Vertical);
    ScrollView& strip = AddScrollView(*page.content, Axis::Horizontal);
    resolver.verticalScrollRect = page;
    resolver.horizontalScrollRect = strip;
    strip.content->AddChild("Row").Add<ScrollRectConflictResolverHelper>();

    // The strip moves only sideways and the page only up and down, so the sum of their positions
    // shows both in one vector. The wait lets the scrolling settle, and rounding to tens absorbs
    // small deviations: 297 would count as 300.
    const auto movementOf = [&](const std::function<void()>& gesture) {
        const auto offset = [&] {
            return strip.content->rect.anchoredPosition() + page.content->rect.anchoredPosition();
        };
        const Vector2 before = offset();
        gesture();
        phone.Wait(1);
        const Vector2 moved = offset() - before;
        return QPoint(qRound(moved.x / 10), qRound(moved.y / 10)) * 10;
    };
    // The larger component takes the gesture and the other is dropped: (150, 300) moves the page
    // by 300 and the strip not at all.
    const std::pair<Vector2, QPoint> cases[] = {
        {{150, 300}, {0, 300}}, {{150, -300}, {0, -300}}, {{300, 150}, {300, 0}}, {{-300, 150}, {-300, 0}}};
    for (const auto& [drag, moved] : cases)
        EXPECT_EQ(movementOf([&] { phone.Drag(Middle, drag, 0.3); }), moved);
    EXPECT_EQ(movementOf([&] { phone.scene().input.Wheel(Middle, {0, -100}); }), QPoint(0, 100));

    // Upwards, though the step that makes it a drag, and all after it, go sideways.
    const auto wander = [&] {
        phone.scene().input.Press(Middle);
        // From (6, 11) on the height no longer changes, so the page has nothing to follow, and the
        // 194 units sideways must not reach the strip.
        for (const Vector2 offset : {Vector2{0, 11}, {6, 11}, {200, 11}}) {
            phone.scene().input.Move(Middle + offset);
            phone.Step();
        }
    };
    EXPECT_EQ(movementOf(wander), QPoint());
}

TEST_F(SmallComponentsTest, ADragIsAnnouncedAndKeepsClicksBack) {
    auto& clicks = phone.root().Add<ScrollRectClickConflictResolver>();
    auto& slider = phone.root().Add<SliderController>();
    Note(clicks.OnClick, "click");
    Note(slider.onBeginDrag, "begin");
    Note(slider.onEndDrag, "end");
    // Simulates a click that arrives while the drag is under way. It must be swallowed, so "click"
    // appears only once, from the tap after the drag.
    slider.onBeginDrag.Add([&] { clicks.OnPointerClick({}); });

    phone.Drag(Middle, {100, 0});
    phone.TapAt(Middle);
    EXPECT_EQ(events, (QStringList{"begin", "end", "click"}));
}

TEST_F(SmallComponentsTest, AListenerCrossFadesToTheNewLanguage) {
    AppStrings::Set("HELLO", {"Hello", "Olá"});
    // "#n" in a translation stands for a line break.
    const Text& translated = AddListener({}, {.en = "Good#nday", .pt = "Bom dia"});
    // A code takes precedence over the listener's own translations, so "unused" must never show.
    const Text& coded = AddListener("HELLO", {.en = "unused"});
    const Text& unchanged = AddListener({}, {.en = "Pizza", .pt = "Pizza"});
    phone.Step();

    MainController::SetLanguage(Language::PT);
    // Still in the first half of the fade: the old text is there but nearly gone. A text that is
    // the same in both languages does not fade at all.
    phone.Wait(0.2);
    EXPECT_EQ(translated.text() + coded.text(), "Good\ndayHello");
    EXPECT_LT(translated.color().a, 0.25);
    EXPECT_EQ(unchanged.color().a, 1);
    phone.Wait(0.4);
    EXPECT_EQ(translated.text() + coded.text(), "Bom diaOlá");
    EXPECT_EQ(translated.color().a, 1);

    // The next change of language must cope with a listener that no longer exists.
    coded.object().Destroy();
    phone.Step();
    MainController::SetLanguage(Language::IT);
    phone.Wait(0.6);
    // Without an Italian translation the text becomes empty and does not keep the old one.
    EXPECT_EQ(translated.text(), "");
}

TEST_F(SmallComponentsTest, AHiddenListenerSwitchesAtOnceAndIsNeverLeftFaint) {
    const Text& label = AddListener({}, {.en = "Yes", .fr = "Oui", .de = "Ja"});
    phone.Step();
    MainController::SetLanguage(Language::FR);
    phone.Wait(0.2);
    // Hides the label in the middle of its fade. The change must be completed at once, as no
    // frames will carry it on, and the next language applies directly.
    phone.root().SetActive(false);
    EXPECT_EQ(label.text(), "Oui");
    EXPECT_EQ(label.color().a, 1);
    MainController::SetLanguage(Language::DE);
    EXPECT_EQ(label.text(), "Ja");
}

TEST_F(SmallComponentsTest, ABezelPicksItsChildByTheShapeOfTheScreen) {
    struct Witness final : Component {
        explicit Witness(QStringList& shown) : shown(shown) {}
        // Records which child the bezel turned on. Both begin inactive, so a square screen, which
        // matches neither shape, leaves the list empty.
        void OnEnable() override { shown << object().name; }

        QStringList& shown;
    };
    const std::pair<QSize, QStringList> cases[] = {
        {{400, 800}, {"Portrait"}}, {{800, 400}, {"Landscape"}}, {{400, 400}, {}}};
    for (const auto& [screen, shown] : cases) {
        events.clear();
        phone.machine.profile.screen = screen;
        phone.Launch([this](SceneObject& bezel) {
            bezel.Add<BezelController>();
            for (const char* name : {"Portrait", "Landscape"})
                bezel.AddChild(name).Add<Witness>(events).object().SetActive(false);
        });
        EXPECT_EQ(events, shown);
        EXPECT_EQ(phone.scene().canvas().rect.size().x, 1920);
        EXPECT_EQ(phone.root().childCount(), 0);
    }
}

TEST_F(SmallComponentsTest, EachPressOfSpaceSavesANumberedScreenshot) {
    phone.root().Add<ScreenshotController>();
    phone.root().Add<Image>().color = Color::Rgb(0x336699);
    // The A between the two spaces must take no picture, so the numbers are 0 and 1.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Space})
        phone.PressKey(key);

    const QDir folder(phone.machine.profile.persistentDataPath);
    EXPECT_EQ(folder.entryList({"*.png"}), (QStringList{"0_750_1500.png", "1_750_1500.png"}));
    // The last pixel of a 750 by 1500 picture, which shows that the image reaches the far corner.
    EXPECT_EQ(QImage(folder.filePath("1_750_1500.png")).pixel(749, 1499), 0xFF336699);
}
