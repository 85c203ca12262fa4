/*
 * Drives an on-screen tool for placing elements, by taps, held buttons, typed numbers and keys,
 * and checks positions and the JSON files kept for each element. Launch builds a fresh scene over
 * the same data folder, so a second launch in a test reads what the first one stored. An element
 * has one file for its current layout and one for its original. Edits stay in memory until a save,
 * and ending a selection saves too.
 */
#include "orvane/controllers/transformable_controller.h"
#include "orvane/controllers/transformable_group_controller.h"
#include "platform/files.h"
#include "support/framework_phone.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Tool = TransformableGroupController;
using SetUpElement = std::function<void(TransformableController&)>;

const QString LogoFile = "Canvas_App_Content_Logo.json";
const QString LogoOriginalFile = "Canvas_App_Content_Logo_Original.json";

// Files are compared byte for byte, so the order of keys and the form of numbers count.
QByteArray LayoutAt(int x) {
    return QString(R"({"localPosition":{"x":%1.0,"y":400.0,"z":0.0},"localEulerAngles":{"x":0.0,"y":0.0,"z":0.0},)"
                   R"("localScale":{"x":1.0,"y":1.0,"z":1.0},"sizeDelta":{"x":0.0,"y":0.0}})")
        .arg(x)
        .toUtf8();
}

SceneObject& AddFrame(SceneObject& element, const QString& name, Color color) {
    SceneObject& frame = element.AddChild(name);
    frame.Add<Button>();
    Image& outline = frame.Add<Image>();
    outline.color = color;
    outline.outline = 6;
    return frame;
}

struct LayoutToolTest : testing::Test {
    /// A new scene with the tool, and a column of elements from (0, 400) down.
    void Launch(const QStringList& names = {"Logo"}, const SetUpElement& setUp = {}) {
        // Emptied first because its size also gives the place of the next element: y is 400 for
        // the first, 250 for the second.
        elements.clear();
        phone.Launch([&](SceneObject& content) {
            content.Add<Image>().color = Color::Rgb(0xF5A800);
            content.Add<Tool>();
            for (const QString& name : names) {
                SceneObject& object = content.AddChild(name);
                object.rect.anchorMin = {0.5f, 0.5f};
                object.rect.anchorMax = {0.5f, 0.5f};
                object.rect.sizeDelta = {120, 120};
                object.rect.anchoredPosition = {0, 400 - 150 * float(elements.size())};
                object.Add<Image>().sprite = Sprite::Emoji("🍅");
                auto& element = object.Add<TransformableController>();
                element.selector = AddFrame(object, "Select " + name, White);
                element.identifier = AddFrame(object, "Unselect " + name, Black);
                // Runs while the scene is still being built, so an element starts with the changed
                // settings.
                if (setUp)
                    setUp(element);
                elements.emplace_back(element);
            }
        });
        phone.Step(2);
    }

    void LaunchAndSelect(const SetUpElement& setUp = {}) {
        Launch({"Logo"}, setUp);
        Tool::Enable();
        phone.Tap("Select Logo");
    }

    void Hold(const QString& button, int frames) {
        const Vector2 place = phone.Locate(button);
        phone.scene().input.Press(place);
        // A held button steps once a frame: 12 frames at a sensitivity of 2.5 move by 30. The
        // frame after the release adds nothing.
        phone.Step(frames);
        phone.scene().input.Release(place);
        phone.Step();
    }

    Rect& logo() const { return phone.root().Find("Logo")->rect; }

    /// Where the logo is from side to side after each of the keys.
    std::vector<float> XAfter(const QString& keys) {
        std::vector<float> places;
        for (const QChar key : keys) {
            // Qt's codes for letter keys equal the capital letters' characters. Z undoes and X
            // redoes.
            phone.PressKey(Qt::Key(key.unicode()));
            places.push_back(logo().anchoredPosition().x);
        }
        return places;
    }

    QString DataPath(const QString& file) const { return phone.machine.profile.persistentDataPath + '/' + file; }
    // The default text keeps a missing file apart from an empty one.
    QByteArray Stored(const QString& file) const { return platform::ReadFile(DataPath(file)).value_or("missing"); }
    QStringList StoredFiles() const { return QDir(DataPath({})).entryList({"*.json"}, QDir::Files | QDir::Hidden); }

    FrameworkPhone phone;
    std::vector<Ref<TransformableController>> elements;
};

} // namespace

TEST_F(LayoutToolTest, AnElementIsMovedThroughThePanelUndoneSavedAndFoundInPlaceByANewScene) {
    Launch();
    EXPECT_FALSE(phone.Sees("Select Logo"));
    Tool::Enable();
    phone.Tap("Select Logo");
    phone.Fill("Sensitivity", "2.5");
    Hold("PlusX", 12);
    Hold("PlusY", 4);
    EXPECT_EQ(logo().anchoredPosition(), (Vector2{30, 410}));
    phone.Screenshot("layout-tool");

    // Takes back the last press, all four steps of y, in memory; the file holds the launch
    // position until the save.
    phone.PressKey(Qt::Key_Z);
    EXPECT_EQ(Stored(LogoFile), LayoutAt(0));
    phone.Tap("Kaydet");
    EXPECT_EQ(Stored(LogoFile), LayoutAt(30));

    LaunchAndSelect();
    EXPECT_EQ(logo().anchoredPosition(), (Vector2{30, 400}));
    EXPECT_EQ(Stored(LogoOriginalFile), LayoutAt(0));
    phone.Tap("Sıfırla");
    EXPECT_EQ(logo().anchoredPosition(), (Vector2{0, 400}));

    Hold("MinusX", 3);
    phone.Tap("Close");
    phone.WaitForNo("Kaydet");
    EXPECT_EQ(Stored(LogoFile), LayoutAt(-3));
    EXPECT_FALSE(phone.Sees("Select Logo") || phone.Sees("Unselect Logo"));
}

TEST_F(LayoutToolTest, UndoAndRedoMoveOnePressAtATimeAndANewStepDropsTheRest) {
    LaunchAndSelect();
    for (int press = 0; press < 3; ++press)
        Hold("PlusX", 10);
    // Three presses led to 10, 20 and 30. The first X has nothing to redo and the fourth Z nothing
    // to undo, and both leave the place alone.
    EXPECT_THAT(XAfter("XZZZZXX"), ElementsAre(30, 20, 10, 0, 0, 10, 20));

    phone.Tap("Kaydet");
    // Saving keeps the history. The next press, from 10 to 7, drops the way on to 20 and 30, so X
    // then ends at 7.
    EXPECT_THAT(XAfter("XZZ"), ElementsAre(30, 20, 10));
    Hold("MinusX", 3);
    EXPECT_THAT(XAfter("XZZXXX"), ElementsAre(7, 10, 0, 10, 7, 7));

    Hold("PlusX", 0); // let go within the frame of the press
    EXPECT_THAT(XAfter("XZ"), ElementsAre(8, 7));
}

TEST_F(LayoutToolTest, EachTypeStepsOnItsAxisByItsOwnSensitivity) {
    LaunchAndSelect();
    phone.Tap("Tümü");
    // Moving doesn't take all axes at once, so the axis stays X.
    EXPECT_EQ(*Tool::TransformAxis, TransformAxis::X);

    // On through the quarter turn, where angles read back from a rotation would stick.
    phone.Tap("Döndür");
    phone.Fill("Sensitivity", "45");
    Hold("PlusX", 4);
    EXPECT_NEAR(logo().rotation().rotatedVector({0, 1, 0}).y(), -1, 1e-4);

    phone.Tap("Ölçekle");
    EXPECT_TRUE(phone.VisibleTexts().contains("1"));
    // One frame scales by 0.01. On all axes, 50 up and 25 down give 1.25 for both; then 25 down on
    // Y alone bring y back to 1.
    Hold("PlusY", 50);
    Hold("MinusX", 25);
    phone.Tap("Y");
    Hold("MinusY", 25);
    EXPECT_NEAR(logo().scale().x, 1.25, 1e-4);
    EXPECT_NEAR(logo().scale().y, 1, 1e-4);

    phone.Tap("Tümü");
    phone.Tap("Taşı");
    EXPECT_EQ(*Tool::TransformAxis, TransformAxis::X);
    phone.Tap("Z");
    // PlusY steps whichever axis is chosen, so it adds 7 to z here and leaves y at 400.
    Hold("PlusY", 7);
    phone.Tap("Seçimi bırak");
    const TransformableData saved = TransformableData::FromJson(Stored(LogoFile)).value();
    EXPECT_EQ(saved.localPosition, QVector3D(0, 400, 7));
    EXPECT_EQ(saved.localEulerAngles, QVector3D(180, 0, 0));
}

TEST_F(LayoutToolTest, AnElementCanBeSizedInsteadOfScaled) {
    const auto bySize = [](TransformableController& element) { element.useSizeDelta = true; };
    LaunchAndSelect(bySize);
    // Adds 30 to both sides of the 120 square. The scale is stored as zeros and isn't applied on
    // loading, so the logo keeps its scale of 1.
    elements[0]->Scale(30);
    Tool::Save();
    Launch({"Logo"}, bySize);
    EXPECT_EQ(logo().sizeDelta(), (Vector2{150, 150}));
    EXPECT_EQ(logo().scale(), (Vector2{1, 1}));
    EXPECT_EQ(TransformableData::FromJson(Stored(LogoFile)).value().localScale, QVector3D());
}

TEST_F(LayoutToolTest, ASensitivityThatIsNoNumberIsIgnoredAndAnAbsurdOneSpoilsNoFile) {
    LaunchAndSelect();
    const auto enter = [&](const QString& text) {
        phone.Fill("Sensitivity", text);
        phone.PressKey(Qt::Key_Return);
    };
    enter("0.1");
    for (const QString text : {"", "abc", "1,5", "nan", "inf", "1e99"}) {
        enter(text);
        EXPECT_EQ(Tool::Sensitivity(), 0.1f) << text.toStdString();
        EXPECT_TRUE(phone.VisibleTexts().contains("0.1"));
    }
    // 3e38 fits a float, so it is taken, but three steps make 9e38, beyond the largest float of
    // about 3.4e38. The save then leaves the file as it was.
    enter("3e38");
    Hold("PlusX", 3);
    Tool::Save();
    EXPECT_EQ(Stored(LogoFile), LayoutAt(0));
}

TEST_F(LayoutToolTest, LevelsGoRoundAndSelectTheirFirstElement) {
    Launch({"Logo", "Title", "Twin"}, [](TransformableController& element) {
        // Logo and Title get levels 0 and 1 by asking for the next free one; Twin is put on 1 by
        // hand to share it.
        element.level = element.object().name == "Twin" ? 1 : TransformableController::NextFreeLevel;
    });
    Tool::Enable();
    EXPECT_TRUE(phone.Sees("Select Logo"));
    EXPECT_FALSE(phone.Sees("Select Title"));

    Tool::Next();
    EXPECT_TRUE(phone.Sees("Unselect Title") && phone.Sees("Select Twin"));
    EXPECT_FALSE(phone.Sees("Select Logo"));
    phone.Tap("Select Twin");
    Hold("PlusX", 2);
    EXPECT_EQ(logo().anchoredPosition().x, 0);
    EXPECT_EQ(elements[1]->rect().anchoredPosition().x, 2);
    EXPECT_EQ(elements[2]->rect().anchoredPosition().x, 2);

    elements[2]->object().Destroy();
    phone.Step();
    std::vector<int> levels;
    for (const auto move : {Tool::Next, Tool::Next, Tool::Next, Tool::Previous}) {
        move();
        levels.push_back(Tool::Level);
    }
    // Levels here run from 0 to 3, and those without elements are visited too. Leaving level 1
    // saved Title with x at 2.
    EXPECT_THAT(levels, ElementsAre(2, 3, 0, 3));
    EXPECT_TRUE(Stored("Canvas_App_Content_Title.json").startsWith(R"({"localPosition":{"x":2.0,)"));
}

TEST_F(LayoutToolTest, SwitchingLeavesOnePanelAndGivesTheCursorBack) {
    Launch();
    bool& isCursorVisible = phone.scene().display.isCursorVisible;
    Tool::Disable();
    EXPECT_TRUE(isCursorVisible);

    // Hidden before the tool comes on, so it has to be hidden again at the end. The second Enable
    // in a row must neither add a panel nor remember the cursor as visible.
    isCursorVisible = false;
    for (const auto operation : {Tool::Enable, Tool::Disable, Tool::Enable, Tool::Enable}) {
        operation();
        phone.Step(2);
    }
    phone.Wait(1);
    EXPECT_EQ(phone.scene().canvas().GetAllInChildren<InputField>().size(), 1u);
    EXPECT_TRUE(isCursorVisible);
    for (const bool isShown : {false, true}) {
        phone.PressKey(Qt::Key_Q);
        EXPECT_EQ(phone.Sees("Kaydet"), isShown);
    }
    Tool::Disable();
    EXPECT_FALSE(isCursorVisible);
}

TEST_F(LayoutToolTest, WhileItIsOffNothingStepsButASelectionStillEnds) {
    LaunchAndSelect();
    Hold("PlusX", 5);
    Tool::AllowTransform = false;
    Tool::Transform(TransformDirection::UP);
    Tool::Reset();
    Tool::UnselectAll();
    // x is still 5 and y 400, so neither the step nor the reset took effect while transforming was
    // off.
    EXPECT_EQ(Stored(LogoFile), LayoutAt(5));
    EXPECT_THAT(XAfter("Z"), ElementsAre(5));

    platform::ReplaceFile(DataPath(LogoFile), LayoutAt(60));
    Tool::Instance->Set();
    EXPECT_EQ(logo().anchoredPosition().x, 60);
}

TEST_F(LayoutToolTest, ADamagedOrMissingFileLeavesTheElementAndTheFileAsTheyAre) {
    // Empty, without keys, not an object, cut short, lacking a key, holding text for a number, and
    // holding a number too large. None is applied even in part, and none is overwritten.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("{}"), QByteArray("[1]"), LayoutAt(9).chopped(1),
                                      LayoutAt(9).replace("localScale", "other"),
                                      LayoutAt(9).replace("400.0", R"("400")"), LayoutAt(9).replace("400.0", "3e38")}) {
        SCOPED_TRACE(damaged.toStdString());
        platform::ReplaceFile(DataPath(LogoFile), damaged);
        Launch();
        EXPECT_EQ(logo().anchoredPosition(), (Vector2{0, 400}));
        EXPECT_EQ(logo().scale(), (Vector2{1, 1}));
        EXPECT_EQ(Stored(LogoFile), damaged);
    }

    LaunchAndSelect();
    Hold("PlusX", 5);
    QFile::remove(DataPath(LogoOriginalFile));
    phone.Tap("Sıfırla");
    // The reset that found no original leaves no step in the history: one Z takes back the held
    // press.
    EXPECT_THAT(XAfter("XZ"), ElementsAre(5, 0));
}

TEST_F(LayoutToolTest, ShippedFilesAreCopiedButNeverOverAStoredOne) {
    const QString shipped = phone.machine.profile.streamingAssetsPath + "/Layouts/";
    QDir().mkpath(shipped);
    platform::ReplaceFile(shipped + LogoOriginalFile, LayoutAt(1));
    platform::ReplaceFile(shipped + LogoFile, LayoutAt(2));
    const auto withShipped = [](TransformableController& element) { element.streamingAssets = "Layouts"; };
    Launch({"Logo", "Unshipped"}, withShipped);
    EXPECT_EQ(logo().anchoredPosition().x, 2);
    EXPECT_EQ(StoredFiles().size(), 4);

    QFile::remove(DataPath(LogoOriginalFile));
    // Each file is looked at alone: the stored layout of 3 stays, though the original beside it is
    // missing and is copied again.
    platform::ReplaceFile(DataPath(LogoFile), LayoutAt(3));
    Launch({"Logo"}, withShipped);
    EXPECT_EQ(logo().anchoredPosition().x, 3);
    EXPECT_EQ(Stored(LogoOriginalFile), LayoutAt(1));
}

TEST_F(LayoutToolTest, AReferenceTakesItsLayoutAndRetiresButLeavesThePicture) {
    platform::ReplaceFile(DataPath("Brand.json"), LayoutAt(70));
    Launch({"Logo"}, [](TransformableController& element) { element.reference = "Brand"; });
    EXPECT_EQ(logo().anchoredPosition().x, 70);
    // The element and its frames are removed once the layout is applied, and no file is written in
    // its name.
    EXPECT_FALSE(elements[0]);
    const Ref<SceneObject> object = phone.root().Find("Logo");
    EXPECT_EQ(object->childCount(), 0);
    EXPECT_TRUE(object->Get<Image>()->sprite());
    EXPECT_THAT(StoredFiles(), ElementsAre("Brand.json"));
}

TEST_F(LayoutToolTest, NoNameLeadsOutOfTheDataFolder) {
    const QString outside = phone.machine.folder.filePath("outside");
    // This file is valid and would move the logo to 70, so x at 0 shows that it wasn't read.
    platform::ReplaceFile(outside + ".json", LayoutAt(70));
    for (const QString& reference : {outside, QString("../outside")}) {
        Launch({"Logo"}, [&](TransformableController& element) { element.reference = reference; });
        ASSERT_TRUE(elements[0]);
        elements[0]->Set();
        EXPECT_EQ(logo().anchoredPosition().x, 0);
    }

    Launch({"a/../../b"});
    // Separators in an object's name become underscores, so the name stays a single file name.
    EXPECT_THAT(StoredFiles(), testing::Contains("Canvas_App_Content_a_.._.._b.json"));
}
