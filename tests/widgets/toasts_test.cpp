/*
 * Runs timed messages, yes-or-no questions and the offer of a stored basket on a headless phone,
 * and checks what shows and who is told. Presses, answers and listeners append words to `events`,
 * so one comparison checks both their number and their order. `SetUp` first puts a button under
 * the messages and listens on the controller that they share.
 */
#include "model/basket.h"
#include "widgets/widget_phone.h"

namespace {

class ToastTest : public WidgetTest {
protected:
    void SetUp() override {
        // No test expects "pressed", so a tap that got through to this button would fail a
        // comparison of `events`.
        Show(MainButton("Devam").Dock(Align::Stretch, Align::Start).OnPress([this] { events << "pressed"; }));
        // Called when a message runs out as well as when it is tapped, but not when a later one
        // cuts it off.
        NotificationController::SimpleTimedNotificationController->OnClick.Add([this] { events << "gone"; });
    }

    void AskToDelete() {
        Ask(phone.root(), "DELETE", [this](bool isYes) { events << (isYes ? "yes" : "no"); });
        phone.Wait(0.3);
    }

    QStringList events;
};

TEST_F(ToastTest, ANewMessageCutsTheOldOneOffAndGetsItsFullTime) {
    Toast("CLOSED", phone.root(), [this] { events << "closed gone"; });
    phone.Wait(4);
    ShowToast("<b>İki</b>");
    // The second message is now 6 seconds old and must go within one more. On the first one's
    // clock it would have gone about 3 seconds in.
    phone.Wait(6);
    EXPECT_TRUE(phone.Sees("<b>İki</b>"));
    EXPECT_THAT(events, testing::IsEmpty());
    phone.WaitForNo("İki", 1);
    EXPECT_EQ(events, QStringList{"gone"}) << "the first message's listener is not the second one's";

    Toast("CLOSED", phone.root(), [this] { events << "closed gone"; });
    phone.WaitFor(AppStrings::Get("CLOSED"));
    phone.WaitForNo(AppStrings::Get("CLOSED"), 7);
    ShowToast("Üç");
    phone.Tap("Üç");
    phone.WaitForNo("Üç", 1);
    // İki ran out, CLOSED ran out with the shared listener told before its own, and Üç was tapped.
    // Another "closed gone" would mean that a listener outlived its message.
    EXPECT_EQ(events, (QStringList{"gone", "gone", "closed gone", "gone"}));
}

TEST_F(ToastTest, MessagesGivenInOneFrameShowOneAfterTheOther) {
    Toast("CLOSED", phone.root(), [this] { events << "closed gone"; });
    ShowToast("İki");
    // A repeat gets no turn of its own: these four calls end in three "gone".
    Toast("CLOSED");
    Toast("IS_BUSY", phone.root(), [this] { events << "busy gone"; });
    phone.Wait(3);
    EXPECT_TRUE(phone.Sees(AppStrings::Get("CLOSED")));
    phone.WaitFor("İki", 7);
    EXPECT_EQ(events, (QStringList{"gone", "closed gone"}));
    phone.Tap("İki");
    phone.WaitFor(AppStrings::Get("IS_BUSY"), 2);
    phone.WaitForNo(AppStrings::Get("IS_BUSY"), 7);
    EXPECT_EQ(events, (QStringList{"gone", "closed gone", "gone", "gone", "busy gone"}));

    ShowToast("Dört");
    // Ends the frame, so that the next message replaces this one instead of queueing behind it.
    phone.Step();
    ShowToast("Beş");
    phone.Wait(1);
    EXPECT_TRUE(phone.Sees("Beş")) << "a later frame's message takes the place";
    phone.WaitForNo("Beş", 7);
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees("Dört"));
}

TEST_F(ToastTest, APersistentMessageStaysUntilItIsTapped) {
    ShowToast("Bir", true);
    phone.Wait(20);
    phone.Tap("Bir");
    phone.WaitForNo("Bir", 1);
    // The message has gone already, so this must not add a second "gone".
    NotificationController::SimpleTimedNotificationController->Disable(false);
    EXPECT_EQ(events, QStringList{"gone"});
}

TEST_F(ToastTest, AQuestionGetsOneAnswerBeforeAnythingElseCanBePressed) {
    AskToDelete();
    phone.Screenshot("widgets_question");
    phone.Tap("Evet");
    phone.WaitForNo("Evet");
    AskToDelete();
    phone.PressBack();
    phone.WaitForNo("Evet");
    AskToDelete();
    phone.TapAt({375, 1450});
    phone.WaitForNo("Evet");
    // With no question left to answer, the back key adds no third "no".
    phone.PressBack();
    EXPECT_EQ(events, (QStringList{"yes", "no", "no"}));
}

TEST_F(ToastTest, AYesGoesOnlyToTheQuestionThatShows) {
    AskToDelete();
    // The newer question answers the open one with "no" at once, so the tap below reaches only
    // this one.
    Ask(phone.root(), "CALL", [this](bool isYes) { events << (isYes ? "call" : "no call"); });
    phone.Tap("Evet");
    phone.WaitForNo("Evet");
    EXPECT_EQ(events, (QStringList{"no", "call"}));
}

TEST_F(ToastTest, AMessageLeavesTheOffersButtonsInReach) {
    NotificationController::PreviousBasketNotificationController->Enable({}, true);
    ShowToast("Kapalı", true);
    // Heights count from the bottom up, so the message must lie above the offer.
    EXPECT_GT(phone.Locate("Kapalı").y, phone.Locate("Yarım kalan").y);
    EXPECT_TRUE(phone.Sees("Sepete dön"));
}

TEST_F(ToastTest, TheStoredBasketIsRestoredOnATapAndDroppedWhenTheOfferRunsOut) {
    NotificationController& offer = *NotificationController::PreviousBasketNotificationController;
    offer.OnRestore.Add([this] { events << "restore"; });
    phone.device().settings.SetString(Basket::Setting, "{}");

    offer.Enable({}, false);
    phone.Wait(2);
    phone.Screenshot("widgets_offer");
    phone.Tap("Sepete dön");
    phone.WaitForNo("Sepete dön");
    // A tap only reports the restore and leaves the stored basket, which the second offer then
    // drops by running out.
    EXPECT_TRUE(phone.device().settings.Has(Basket::Setting));

    offer.Enable({}, false);
    phone.Wait(7);
    EXPECT_FALSE(phone.device().settings.Has(Basket::Setting));
    EXPECT_EQ(events, QStringList{"restore"});
}

} // namespace
