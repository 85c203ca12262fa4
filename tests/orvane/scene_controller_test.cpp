/*
 * Checks how SceneController names, fills and clears rows made from a template, and how the cursor
 * setting persists. The fixture registers a Row template after the launch; Row notes its name on
 * receiving data, which shows that naming comes first.
 */
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

class Row final : public InstantiateController {
public:
    void SetSelf(const QString& data) override { shown = object().name + '=' + data; }

    QString shown;
};

struct SceneControllerTest : testing::Test {
    SceneControllerTest() {
        phone.Launch();
        phone.scene().resources.AddTemplate("Prefabs/Row", [](SceneObject& row) { row.Add<Row>(); });
    }

    /// What the new rows were called when they got their data, and that data.
    QString Populate(const QStringList& data, bool clear, const QString& name = {}) {
        QStringList shown;
        for (const Ref<SceneObject>& row : SceneController::Populate("Prefabs/Row", data, phone.root(), clear, name))
            shown << row->Get<Row>()->shown;
        return shown.join(' ');
    }

    // The step comes first because cleared children stay in the list until the frame ends.
    QString ChildrenAfterTheFrame() {
        phone.Step();
        QStringList names;
        for (const Ref<SceneObject>& child : phone.root().children())
            names << child->name;
        return names.join(' ');
    }

    FrameworkPhone phone;
};

} // namespace

TEST_F(SceneControllerTest, NumbersRowsByTheChildrenThatThereAre) {
    EXPECT_EQ(Populate({"a", "b", "c"}, true), "001=a 002=b 003=c");
    // The three old rows are cleared but still counted, so numbering goes on at 004. After the
    // frame two are left, and the next row is 003.
    EXPECT_EQ(Populate({"d", "e"}, true, "City"), "004City=d 005City=e");
    EXPECT_EQ(ChildrenAfterTheFrame(), "004City 005City");
    EXPECT_EQ(Populate({"f"}, false), "003=f");
    // A single row takes the given name as it is, without a number.
    EXPECT_EQ(Populate({"g"}, false, "Menu"), "Menu=g");
    EXPECT_EQ(ChildrenAfterTheFrame(), "004City 005City 003 Menu");
    EXPECT_TRUE(phone.root().Find("Menu")->Get<Row>()->setupComplete());
}

TEST_F(SceneControllerTest, ClearingSparesMarkedChildren) {
    phone.root().AddChild("Header").Add<ClearController>();
    phone.root().AddChild("Hidden").SetActive(false);
    // Both children still count, hence 003. Being inactive does not spare "Hidden"; only the
    // marked header stays.
    EXPECT_EQ(Populate({"a"}, true), "003=a");
    EXPECT_EQ(ChildrenAfterTheFrame(), "Header 003");
    // Empty data still clears.
    EXPECT_EQ(Populate({}, true), "");
    EXPECT_EQ(ChildrenAfterTheFrame(), "Header");
}

TEST_F(SceneControllerTest, ChangesNothingForAnUnknownTemplateOrBeforeItIsReady) {
    const QString name = SceneController::InstantiateGameObject("Prefabs/Row", {}, phone.root())->name;
    EXPECT_EQ(name.size(), 10);
    EXPECT_THROW(SceneController::Populate("Prefabs/None", "a", phone.root()), std::runtime_error);

    // Takes away something the scene controller depends on, so both calls must come back empty.
    // The row made earlier survives although clearing was asked for.
    MainController::Instance->SetEnabled(false);
    EXPECT_EQ(Populate({"a"}, true), "");
    EXPECT_FALSE(SceneController::InstantiateGameObject("Prefabs/Row", {}, phone.root()));
    EXPECT_EQ(ChildrenAfterTheFrame(), name);
}

TEST_F(SceneControllerTest, TheCursorSettingOutlastsARun) {
    const auto isShownAfterLaunch = [this] {
        phone.Launch();
        return phone.scene().display.isCursorVisible;
    };
    for (const bool isShown : {false, true}) {
        // The first press hides the cursor and the second shows it; each state must survive a new
        // launch.
        phone.PressKey(Qt::Key_F1);
        EXPECT_EQ(phone.scene().display.isCursorVisible, isShown);
        EXPECT_EQ(isShownAfterLaunch(), isShown);
    }
    // Surrounding white space is ignored but case is not, so "True" does not hide the cursor.
    for (const auto& [text, isShown] : {std::pair{" true \n", false}, {"True", true}}) {
        IOController::WriteAllText(text, "HideCursor.txt", phone.machine.profile.persistentDataPath);
        EXPECT_EQ(isShownAfterLaunch(), isShown) << text;
    }
}
