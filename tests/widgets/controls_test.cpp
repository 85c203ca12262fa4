/*
 * Tests the shared controls by showing each on a simulated phone, touching it or pressing keys,
 * and stepping frames until the effect can be seen. `Keep` fills the references when the piece is
 * shown, so `Show` comes before any use of them.
 */
#include "widgets/widget_phone.h"

namespace {

using ControlsTest = WidgetTest;

// An "x" marks an action that must not run: one shares its code with a later action, the other
// belongs to a destroyed object.
TEST_F(ControlsTest, TheBackKeyRunsTheNewestLivingActionAndDropsItsCode) {
    Show(Stack());
    phone.isBusy = {};
    QString ran;
    SceneObject& gone = phone.root().AddChild("Gone");
    BackButtonController::Queue("A", phone.root(), [&] { ran += "a"; });
    BackButtonController::Queue("B", phone.root(), [&] { ran += "x"; });
    BackButtonController::Queue("B", phone.root(), [&] { ran += "b"; });
    BackButtonController::Queue("C", gone, [&] { ran += "x"; });
    gone.Destroy();
    {
        const InputLock lock;
        phone.PressBack();
        EXPECT_EQ(ran, "");
    }
    // The third press finds nothing left to run.
    for (int i = 0; i < 3; ++i)
        phone.PressBack();
    EXPECT_EQ(ran, "ba");
}

// The block is queued first, yet holds back an action queued after it. What lies above the blocker
// or inside it still runs, newest first.
TEST_F(ControlsTest, ABlockKeepsTheKeyFromWhatItCoversWhenEverThatWasQueued) {
    Show(Stack());
    phone.isBusy = {};
    QString ran;
    SceneObject& below = phone.root().AddChild("Below");
    SceneObject& blocker = phone.root().AddChild("Blocker");
    SceneObject& above = phone.root().AddChild("Above");
    const QString block = BackButtonController::Block(blocker);
    BackButtonController::Queue("Below", below, [&] { ran += "b"; });
    BackButtonController::Queue("Above", above, [&] { ran += "a"; });
    BackButtonController::Queue("Inside", blocker.AddChild("Inside"), [&] { ran += "i"; });
    // Four presses for three actions, so the key is also pressed while only the covered one is
    // left.
    for (int i = 0; i < 4; ++i)
        phone.PressBack();
    EXPECT_EQ(ran, "ia");

    // The covered action was held back, not dropped, so it runs once the block is gone.
    BackButtonController::Unqueue(block);
    phone.PressBack();
    EXPECT_EQ(ran, "iab");
}

TEST_F(ControlsTest, AButtonRefusesWhileInactiveAndAlwaysEndsInItsNormalLook) {
    int presses = 0;
    Ref<SimpleButtonController> button;
    Show(MainButton("Devam").Centred().OnPress([&] { ++presses; }).Keep(button));
    // The middle of the screen of 750 by 1500, where the button is centred.
    const auto tap = [&] {
        phone.TapAt({375, 750});
        phone.Wait(0.3);
    };

    // `NULL_` flips the state: the first call makes the button inactive, the second active again.
    button->Toggle(BoolExtender::NULL_);
    tap();
    EXPECT_EQ(presses, 0);
    button->Toggle(BoolExtender::NULL_);
    tap();
    EXPECT_EQ(presses, 1);

    phone.scene().input.Press({375, 750});
    phone.scene().input.Release({375, 750});
    // Steps until the button has begun to shrink, so that it is switched off in the middle of its
    // animation. The look must be back at once, with no further frame, and the press that was cut
    // short must not count.
    for (int frame = 0; frame < 10 && button->rect().scale().x == 1; ++frame)
        phone.Step();
    EXPECT_LT(button->rect().scale().x, 1);
    button->object().SetActive(false);
    EXPECT_EQ(button->rect().scale().x, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, ASwitchReportsTheStateThatItMovesTo) {
    QList<bool> states;
    Show(CheckRow("Onaylıyorum").Centred().Do([&](SceneObject& row) {
        auto& toggle = row.Add<ToggleController>();
        toggle.OnToggle.Add([&](bool state) { states << state; });
        row.Add<SimpleButtonController>().OnPress.Add(&toggle, &ToggleController::Run);
    }));
    phone.Tap("Onaylıyorum");
    phone.Tap("Onaylıyorum");
    EXPECT_EQ(states, QList<bool>({true, false}));
}

TEST_F(ControlsTest, TerminatingStopsTheRoutineAndEveryTweenOfTheTweener) {
    Ref<LerperController> tweener;
    Ref<Image> other;
    Show(Stack().Fill(color::Paper).With<LerperController>().Keep(tweener).Keep(other));
    // The first routine is known by its handle, the second only through its tweener. No time
    // passes in this test, so the lock can end only because both are stopped.
    const RoutineHandle routine = other->StartRoutine(WaitFor(5));
    tweener->StartRoutine(WaitFor(5));
    // An empty handle and a null tweener are accepted, and stop nothing.
    TerminateCoroutines({}, nullptr);
    EXPECT_TRUE(InteractibilityController::IsLocked());
    TerminateCoroutines(routine, tweener);
    EXPECT_FALSE(InteractibilityController::IsLocked());
}

TEST_F(ControlsTest, AGapTakesWhatTheOtherRowsLeaveFreeAndVanishesWhenNothingIs) {
    Ref<SceneObject> first, last;
    Ref<GapController> gap;
    Show(Column({
                    Piece().Height(200).Keep(first),
                    Piece().Height(300).Hidden(),
                    Piece().Height(0).With<GapController>().Keep(gap),
                    Piece().Height(100).Keep(last),
                })
             .Spacing(20)
             .Padding({.top = 10, .bottom = 30})
             .Do([&](SceneObject& column) {
                 gap->rectTransform = column;
                 gap->excess = 50;
             }));
    // Measures from the lower edge of the first row to the upper edge of the last, after three
    // frames for the layout to settle.
    const auto distance = [&] {
        phone.Step(3);
        const float below = float(first->rect.toCanvas().map(QPointF(0, first->rect.size().y)).y());
        return float(last->rect.toCanvas().map(QPointF()).y()) - below;
    };
    // The hidden row takes no room: with its 300, the rows and this distance would need 1690 of a
    // screen of 1500.
    EXPECT_FLOAT_EQ(distance(), 1090);
    gap->excess = 1400;
    // An excess of 1400 and rows of 300 leave nothing free. The gap then goes along with its
    // spacing: a gap of no height would still leave 20 on either side, 40 in all.
    EXPECT_FLOAT_EQ(distance(), 20);
}

TEST_F(ControlsTest, ATapIsDroppedWhenTheScreenChangesUnderTheFinger) {
    int presses = 0;
    Ref<SceneObject> cover;
    Show(Stack({MainButton("Devam").Centred().OnPress([&] { ++presses; }), Stack().Solid().Hidden().Keep(cover)}));
    // Makes the change between press and release, then gives the number of presses and sets it
    // back to 0 for the next case.
    const auto tapAround = [&](const std::function<void()>& change) {
        phone.scene().input.Press({375, 750});
        phone.Step();
        change();
        phone.scene().input.Release({375, 750});
        phone.Wait(0.3);
        return std::exchange(presses, 0);
    };

    // Optional, so that the lock can begin inside the tap and last beyond it.
    std::optional<InputLock> lock;
    EXPECT_EQ(tapAround([&] { lock.emplace(); }), 0);
    lock.reset();
    // With no change the same tap counts, which shows that the other two are refused because of
    // the change.
    EXPECT_EQ(tapAround([] {}), 1);
    EXPECT_EQ(tapAround([&] { cover->SetActive(true); }), 0);
}

TEST_F(ControlsTest, AFormOpensItsLabelsAndAcceptsItsTerms) {
    Ref<ProceduralAnimator> label, consent;
    Ref<TermsController> terms;
    Show(Stack({
        Column({
                   Wordmark(Align::Start),
                   Field("E-posta").Keep(label),
                   Field("Şifre"),
                   Row({CheckMark().Keep(consent), RadioMark(), Spinner(color::Ink), Label("Okudum")})
                       .Spacing(space::Small)
                       .OnPress([&] { terms->Open(); }),
                   MainButton("Kayıt ol"),
               })
            .Spacing(space::List)
            .Padding(Insets::All(space::Text))
            .Fill(color::Paper, corner::Sheet)
            .Dock(Align::Stretch, Align::Centre),
        Terms("Yıldızlar", "texts/info", "Anladım").Keep(terms),
    }));
    // Pressing the row only opens the terms; the mark changes on acceptance alone.
    terms->OnAccepted.Add([&] { consent->Animate(true); });

    // Typing and deleting leaves the field empty but still in use, so its label stays open until
    // another field is tapped.
    phone.Fill("E-posta", "a");
    phone.PressKey(Qt::Key_Backspace);
    EXPECT_TRUE(label->state);
    phone.Tap("Şifre");
    EXPECT_FALSE(label->state);
    phone.Fill("E-posta", "ayşe@örnek.com");

    phone.Tap("Okudum");
    phone.WaitFor("Yıldızlar");
    // Leaving the terms by the back key accepts nothing, so the mark is still off when they are
    // opened again.
    phone.PressBack();
    phone.Tap("Okudum");
    EXPECT_FALSE(consent->state);
    phone.Tap("ScrollDown");
    phone.Wait(1);
    phone.Screenshot("widgets_terms");
    phone.Tap("Anladım");
    phone.Wait(1);
    EXPECT_TRUE(consent->state);
    // The field now holds text, which keeps its label open.
    EXPECT_TRUE(label->state);
    phone.Tap("Şifre");
    phone.Wait(1);
    phone.Screenshot("widgets_form");
}

} // namespace
