/*
 * Exercises a text field the way a user would, through taps, keys, the clipboard and an input
 * method on a simulated phone. The fixture launches a scene, adds one field, records its callbacks
 * as strings in a shared list and taps the field, so each test starts with an empty field that has
 * the focus. Tests then compare the text, the caret, the selection or the recorded events. Changes
 * to the scene show up after a step of the phone, which is why many checks follow one.
 */
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "support/phone.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Control = Qt::ControlModifier;

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        phone.Launch([](SceneObject& root) { root.Add<Image>(); });
        field = AddField("First");
        // The listeners are added before the tap below, so whatever taking the focus reports would
        // be recorded as well.
        field->onValueChanged.Add([this](const QString& text) { events << "changed " + text; });
        field->onEndEdit.Add([this](const QString& text) { events << "ended " + text; });
        field->onSubmit.Add([this] { events << "submitted"; });
        phone.Tap("First");
    }

    InputField& AddField(const QString& name) {
        SceneObject& object = phone.root().AddChild(name);
        object.rect.anchorMin = {0.5, 1};
        object.rect.anchorMax = {0.5, 1};
        object.rect.sizeDelta = {400, 90};
        // The new child is already counted, so the first field sits 120 units below the top edge
        // and each later one 120 further down. With a height of 90 that leaves a gap of 30 between
        // neighbours.
        object.rect.anchoredPosition = {0, -120.0f * float(phone.root().childCount())};
        InputField& added = object.Add<InputField>();
        added.color = Black;
        return added;
    }

    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        phone.PressKey(Qt::Key_V, Control);
    }

    QString Selection() const { return field->Query(Qt::ImCurrentSelection).toString(); }
    QRectF Caret() const { return field->Query(Qt::ImCursorRectangle).toRectF(); }

    // Turns a text position into a point to tap. The caret's rectangle counts y from the top while
    // taps count it from the bottom, hence the subtraction. It moves the caret as a side effect,
    // so take all points before the gesture under test.
    Vector2 PlaceOf(int position) {
        field->SetCaretPosition(position);
        return {float(Caret().x()), phone.scene().canvas().rect.size().y - float(Caret().center().y())};
    }

    // Declared before the phone and so destroyed after it: a callback that fires while the phone
    // is torn down still finds the list alive.
    QStringList events;
    Phone phone;
    Ref<InputField> field;
};

} // namespace

// Six steps give four entries. Delete at the end of the text removes nothing, setting the text it
// already has reports nothing, Back and Return together end the edit once, and Backspace after
// Return changes nothing.
TEST_F(InputFieldTest, ReportsChangesAndTheEndOfTheEdit) {
    phone.Type("iş");
    phone.PressKey(Qt::Key_Delete);
    phone.PressBack();
    field->SetText("iş");
    phone.PressKey(Qt::Key_Return);
    phone.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(events, QStringList({"changed i", "changed iş", "ended iş", "submitted"}));
}

TEST_F(InputFieldTest, KeysMoveSelectAndErase) {
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    // Each case starts with the caret at the end and nothing selected. The bar typed last marks
    // where the caret ended up, or replaces what was selected. The emoji is two code points in
    // four UTF-16 units, yet Backspace, Delete and Shift+Left must treat it as one character.
    // Ctrl+Shift+Right from the start takes "acılı" without the space after it, and Up in a single
    // line goes to the start.
    const std::vector<std::pair<Keys, QString>> cases{
        {{{Qt::Key_Backspace, {}}}, "acılı dürüm |"},
        {{{Qt::Key_Left, {}}, {Qt::Key_Delete, {}}}, "acılı dürüm |"},
        {{{Qt::Key_Left, Control}}, "acılı |dürüm 👍🏽"},
        {{{Qt::Key_Backspace, Control}}, "acılı |"},
        {{{Qt::Key_Home, {}}, {Qt::Key_Right, Control | Shift}}, "| dürüm 👍🏽"},
        {{{Qt::Key_Home, Shift}, {Qt::Key_Right, {}}}, "acılı dürüm 👍🏽|"},
        {{{Qt::Key_Up, {}}, {Qt::Key_Backspace, {}}}, "|acılı dürüm 👍🏽"},
        {{{Qt::Key_A, Control}}, "|"},
        {{{Qt::Key_Left, Shift}, {Qt::Key_X, Control}, {Qt::Key_Home, {}}, {Qt::Key_V, Control}}, "👍🏽|acılı dürüm "},
    };
    for (const auto& [keys, expected] : cases) {
        field->SetText("acılı dürüm 👍🏽");
        field->Focus();
        for (const auto& [key, modifiers] : keys)
            phone.PressKey(key, modifiers);
        phone.Type("|");
        EXPECT_EQ(field->text(), expected);
    }
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
    field->SetText("bol acılı dürüm");
    const Vector2 start = PlaceOf(2);
    const Vector2 end = PlaceOf(12);
    const Vector2 inWord = PlaceOf(6);
    phone.Drag(start, end - start);
    // Positions 2 to 12 run from the "l" of "bol" to just before the "r" of "dürüm", ten
    // characters in all.
    EXPECT_EQ(Selection(), "l acılı dü");

    field->Unfocus();
    phone.TapAt(inWord);
    EXPECT_EQ(field->caretPosition(), 6);
    // The first tap, on a field without the focus, places the caret; a second tap at the same
    // point selects the word around it.
    phone.TapAt(inWord);
    EXPECT_EQ(Selection(), "acılı");
}

TEST_F(InputFieldTest, TheLimitAndTheFilterHoldForPastedTextToo) {
    field->characterLimit = 6;
    Paste("a\r\nb\x01🌯🌯");
    // The line break turns into one space and the control character is dropped. "a b" and one
    // emoji make 3 + 2 = 5 units; the second emoji would make 7, over the limit of 6, and is left
    // out whole rather than split.
    EXPECT_EQ(field->text(), "a b🌯");

    field->filter = [](QChar character) { return character.isDigit(); };
    phone.PressKey(Qt::Key_A, Control);
    // A refused letter must not erase the selection, so the old text stays until the paste below
    // replaces it.
    phone.Type("x");
    EXPECT_EQ(field->text(), "a b🌯");
    Paste("(532) 🌯 111 22");
    // The filter runs before the limit: the digits are 53211122, cut to six. Cutting first would
    // leave just "532" from "(532) ".
    EXPECT_EQ(field->text(), "532111");
}

TEST_F(InputFieldTest, AMaskedTextNeverLeavesTheField) {
    field->isMasked = true;
    Paste("gizli");
    // Set after the paste, which itself goes through the clipboard, so that a copy or a cut would
    // be noticed.
    QGuiApplication::clipboard()->setText("before");
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_X})
        phone.PressKey(key, Control);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(field->text(), "gizli");
    EXPECT_EQ(field->shownText(), "•••••");
    // Input methods ask for the selection through the same query, so it has to be masked too.
    EXPECT_EQ(Selection(), "•••••");
}

TEST_F(InputFieldTest, ComposedTextShowsButCountsOnlyOnceCommitted) {
    phone.Type("k");
    phone.scene().input.Compose({.preedit = "^"});
    phone.Step();
    EXPECT_EQ(field->shownText(), "k^");
    phone.scene().input.Compose({.commit = "â"});
    phone.Step();
    EXPECT_EQ(field->shownText(), "kâ");
    // The preedit text is drawn but raises no change; the commit takes its place and raises one.
    EXPECT_EQ(events, QStringList({"changed k", "changed kâ"}));
}

TEST_F(InputFieldTest, SeveralLinesTakeEnterAndTheVerticalKeys) {
    field->isMultiline = true;
    phone.Type("zil");
    phone.PressKey(Qt::Key_Return);
    phone.Type("bozuk");
    phone.PressKey(Qt::Key_Up);
    // The caret stood in column 5 of the second line, and the first line has 3 characters, so Up
    // stops at its end.
    EXPECT_EQ(field->caretPosition(), 3);
    phone.PressKey(Qt::Key_Down);
    // Home goes to the start of the line, position 4, not to the start of the text.
    phone.PressKey(Qt::Key_Home);
    phone.Type("|");
    EXPECT_EQ(field->text(), "zil\n|bozuk");
}

TEST_F(InputFieldTest, ScrollsToItsCaretAndPaintsNothingOutsideItsBox) {
    // The field's box on the canvas, widened by one unit on each side as slack for the caret and
    // for soft edges.
    const QRectF box = field->rect().toCanvas().mapRect(field->rect().localBox()).adjusted(-1, -1, 1, 1);
    for (const bool isMultiline : {false, true}) {
        field->isMultiline = isMultiline;
        // The trailing spaces test a caret that stands behind blank text, where it could easily
        // run out of the box.
        Paste(QString("uzun bir not ").repeated(20) + QString(80, ' '));
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
            phone.PressKey(key, Control);
            EXPECT_TRUE(box.contains(Caret().topLeft()) && box.contains(Caret().bottomLeft()));
        }
        field->SetCaretPosition(100);
        phone.Step();
        QImage screen = phone.Screenshot(isMultiline ? "field_lines" : "field_line");
        const qreal scale = screen.width() / phone.scene().canvas().rect.size().x;
        // Paints over the box, after which the whole screenshot must be white. The painter is a
        // temporary that ends with this statement, so the image is free again when it is compared.
        QPainter(&screen).fillRect(QTransform::fromScale(scale, scale).mapRect(box).toAlignedRect(), Qt::white);
        QImage blank = screen;
        blank.fill(Qt::white);
        EXPECT_TRUE(screen == blank);
    }
}

TEST_F(InputFieldTest, TheCaretBlinksOnlyWhileFocused) {
    int paints = 0;
    phone.scene().display.present = [&] { ++paints; };
    phone.Wait(2);
    // About one paint every half second over two seconds, as the caret goes on and off.
    EXPECT_NEAR(paints, 4, 1);
    field->Unfocus();
    // Lets the frame that removes the caret pass before counting starts again.
    phone.Step();
    paints = 0;
    phone.Wait(2);
    EXPECT_EQ(paints, 0);
    // The hook refers to a local variable, and the phone outlives this test body.
    phone.scene().display.present = nullptr;
}

TEST_F(InputFieldTest, TabPassesOverFieldsThatCannotBeTapped) {
    AddField("Hidden").object().Add<CanvasGroup>().SetShown(false);
    AddField("Disabled").SetEnabled(false);
    const InputField& second = AddField("Second");
    const InputField& last = AddField("Last");
    phone.PressKey(Qt::Key_Tab);
    EXPECT_TRUE(second.isFocused() && !field->isFocused());
    phone.PressKey(Qt::Key_Backtab, Shift);
    // The first Backtab returns to the first field, again past the two that are skipped; this one
    // wraps round to the last.
    phone.PressKey(Qt::Key_Backtab, Shift);
    EXPECT_TRUE(last.isFocused());
}

// Each way out must report the end exactly once, with the empty text. Destroying the field has to
// stay last, since the rounds before it restore and reuse the field.
TEST_F(InputFieldTest, LosesTheFocusOnceHoweverItGoesAway) {
    CanvasGroup& group = phone.root().Add<CanvasGroup>();
    Layer& layer = phone.root().Add<Layer>();
    const std::function<void()> ways[] = {
        [&] { phone.TapAt({10, 10}); },    [&] { group.alpha = 0; },           [&] { layer.isOn = false; },
        [&] { field->SetEnabled(false); }, [&] { field->object().Destroy(); },
    };
    for (const auto& goAway : ways) {
        group.alpha = 1;
        layer.isOn = true;
        field->SetEnabled(true);
        field->Focus();
        phone.Step();
        goAway();
        phone.Step(2);
        EXPECT_FALSE(phone.scene().input.focus());
        // Taking the list also empties it for the next round.
        EXPECT_EQ(std::exchange(events, {}), QStringList{"ended "});
    }
}

TEST_F(InputFieldTest, LettersTypedBeforeAFieldTakesTheFocusReachIt) {
    const struct {
        const char* what;
        std::function<void()> between;
        QString kept;
    } cases[] = {
        {"at once", [] {}, "ab"},
        {"a press between", [this] { phone.TapAt({10, 10}); }, ""},
        {"a long wait between", [this] { phone.Wait(2.5); }, ""},
    };
    for (const auto& typing : cases) {
        field->SetText({});
        field->Unfocus();
        phone.TypeAtOnce('a');
        phone.Step();
        phone.PressKey(Qt::Key_Return); // acts on what shows now, and is not kept
        phone.TypeAtOnce('b');
        phone.Step();
        typing.between();
        // Drops what came before, so a submission seen below could only come from the kept keys.
        events.clear();
        field->Focus();
        EXPECT_EQ(field->text(), typing.kept) << typing.what;
        EXPECT_FALSE(events.contains("submitted")) << typing.what;
    }
}

TEST_F(InputFieldTest, TypingThatWaitsReachesTheFieldOnlyWhileItKeepsTheFocus) {
    bool isHeld = false;
    // While this returns true, typed letters wait instead of reaching the field that has the
    // focus.
    phone.scene().input.isTypingHeld = [&] { return isHeld; };
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        QString kept;
    } cases[] = {
        {"the focus kept", [] {}, "ab"},
        {"the focus lost and taken again", [this] { field->Unfocus(), field->Focus(); }, ""},
    };
    for (const auto& typing : cases) {
        field->SetText({});
        field->Focus();
        isHeld = true;
        phone.TypeAtOnce('a');
        phone.TypeAtOnce('b');
        phone.Step();
        EXPECT_EQ(field->text(), "") << typing.what << ", while it waits";
        typing.meanwhile();
        isHeld = false;
        phone.Step();
        EXPECT_EQ(field->text(), typing.kept) << typing.what;
    }
}
