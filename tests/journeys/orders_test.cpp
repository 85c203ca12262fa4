/*
 * Takes orders through their statuses and checks what the customer sees of them: the row in the
 * list, the estimated time, the progress filler, the courier and the toasts. The fixture signs a
 * user in, holds the kitchen and opens the app; a test then places an order and sets its statuses
 * itself through MoveOrder. A status change reaches the screen some time later, so a test waits
 * for its text before it checks anything else. Expected times are worked out from the machine's
 * clock, which the tests also move forward by hand.
 */
#include "app_support/order_steps.h"
#include "shell/settings_notices.h"
#include "widgets/notification_controller.h"

#include <QDir>
#include <gtest/gtest.h>

using enum OrderStatus;

namespace {

const QString CurrentTitle = "ŞU ANKİ SİPARİŞ";
const QString PreviousTitle = "GEÇMİŞ SİPARİŞLER";
const QString EmptyText = "Bu adrese henüz sipariş vermedin.";

class Orders : public testing::Test {
protected:
    // Runs after the members are built, so the user is already signed in when the app opens.
    void SetUp() override {
        phone.backend->HoldKitchen();
        phone.Open();
    }

    /// What the order accepted now shows: the dürüm takes 12 minutes, and the way half an hour.
    QString ArrivalFromNow() const {
        // 42 minutes are 2,520,000 milliseconds: an order accepted at 10:00 shows 10:42. Seconds
        // are cut off, so call this right beside the MoveOrder that accepts the order.
        const auto arrival = qint64(phone.machine.clock.epochMillis()) + 42 * 60'000;
        return "TAHMİNİ : " + QDateTime::fromMSecsSinceEpoch(arrival).toString("HH:mm");
    }

    // Follows both lookups without a check, so the list must hold a current order with its filler.
    float progress() const { return phone.root().Find("Current")->Find("Filler")->Get<Image>()->fillAmount(); }
    static bool isCourierOut() { return Root().speedController->activeInHierarchy(); }
    static bool isToastShown() { return NotificationController::SimpleTimedNotificationController->state; }

    // Leaves the page and comes back, so that the list is brought up to date, and lets it settle
    // before the checks look at it.
    void Revisit() {
        phone.Tap("Restoranlar");
        phone.Tap("Siparişler");
        phone.WaitUntilIdle();
    }

    // Must stay above the user, whose initialiser signs in through this phone; members are built
    // in the order they are declared.
    AppPhone phone;
    const QString user = phone.SignIn({.addresses = {HomeAddress(), WorkAddress()}});
};

} // namespace

TEST_F(Orders, AnOrderIsFollowedThroughEveryStatus) {
    phone.Tap("Siparişler");
    phone.Locate(EmptyText);
    phone.Screenshot("orders_empty");
    EXPECT_FALSE(isCourierOut());

    const QString order = phone.PlaceOrder();
    Revisit();
    EXPECT_TRUE(phone.Sees(CurrentTitle) && phone.Sees("ILETILIYOR") && phone.Sees(order));
    EXPECT_FALSE(phone.Sees(EmptyText) || phone.Sees(PreviousTitle) || phone.Sees("TAHMİNİ") || isToastShown());
    EXPECT_TRUE(isCourierOut());
    // An order that the restaurant has not accepted yet has no estimated time, and its filler is
    // empty.
    EXPECT_EQ(progress(), 0);

    const QString arrival = ArrivalFromNow();
    MoveOrder(phone, order, PREPARING);
    phone.WaitForText("PREPARING");
    EXPECT_TRUE(phone.Sees(arrival + "\nHAZIRLANIYOR"));
    // 21 of the 42 minutes fill half. The tolerance of 0.01 is about 25 seconds, which covers the
    // time that passes between the acceptance and this check.
    phone.machine.clock.Advance(21 * 60);
    phone.Step();
    EXPECT_NEAR(progress(), 0.5, 0.01);

    MoveOrder(phone, order, TRANSFERRING);
    phone.WaitForText("TRANSFERRING");
    EXPECT_TRUE(phone.Sees("KURYEDE"));
    // This toast has to be gone first, or the check that DELIVERING brings none would find it
    // still up.
    phone.WaitForNo(AppStrings::Get("TRANSFERRING"));

    MoveOrder(phone, order, DELIVERING);
    phone.WaitFor("TESLIM EDILIYOR");
    EXPECT_FALSE(isToastShown());

    MoveOrder(phone, order, COMPLETE);
    phone.WaitForText("COMPLETE");
    EXPECT_TRUE(phone.Sees("TAMAMLANDI"));
    EXPECT_FALSE(phone.Sees("TAHMİNİ") || phone.Sees("Filler") || isCourierOut());

    // With its only order finished, the list moves it under the previous title and drops the
    // current one.
    Revisit();
    EXPECT_TRUE(phone.Sees(PreviousTitle) && phone.Sees(order));
    EXPECT_FALSE(phone.Sees(CurrentTitle));
}

TEST_F(Orders, AnOrderIsTakenUpAgainAfterARestart) {
    const QString order = phone.PlaceOrder();
    // Taken before the restart: the app must show the same time afterwards, not one counted from
    // its new start.
    const QString arrival = ArrivalFromNow();
    MoveOrder(phone, order, PREPARING);

    phone.Restart();
    phone.WaitFor(arrival + "\nHAZIRLANIYOR");
    EXPECT_TRUE(isCourierOut());
    EXPECT_FALSE(isToastShown()) << "the status that it had is no news";

    // Opening it replaces the summary with the whole order.
    phone.backend.Inject("get partners/.*/orders", Mishap::Fail());
    // The first tap fails to load the order and must leave the list in place; the same row then
    // opens once the backend is mended.
    phone.Tap(order);
    phone.WaitForText("OOPS_ERROR");
    EXPECT_TRUE(phone.Sees(CurrentTitle));
    phone.backend.Mend();
    phone.Tap(order);
    phone.Locate("ADANA DÜRÜM");
    phone.PressBack();

    MoveOrder(phone, order, TRANSFERRING);
    phone.WaitForText("TRANSFERRING");
    phone.WaitFor("KURYEDE");
}

TEST_F(Orders, ACancellationGivesItsReasonAsItWasWritten) {
    MoveOrder(phone, phone.PlaceOrder(), CANCELLED_BY_RESTAURANT, "Lavaş <b>bitti</b>.\nÖzür dileriz.");
    // The reason follows the status text directly. Its tags stay as plain characters, and its line
    // break becomes a space.
    phone.WaitFor(AppStrings::Get("CANCELLED_BY_RESTAURANT") + "Lavaş <b>bitti</b>. Özür dileriz.");
    EXPECT_FALSE(isCourierOut());

    const QString second = phone.PlaceOrder();
    {
        // The lock keeps the screen from coming to rest until the end of this block; the wait
        // after the block then finds the news.
        const InputLock lock;
        MoveOrder(phone, second, CANCELLED_BY_SYSTEM, "Restorana ulaşılamadı.");
        phone.Wait(1);
        EXPECT_FALSE(phone.Sees("Restorana ulaşılamadı.")) << "news waits until the screen is at rest";
    }
    phone.WaitFor("Restorana ulaşılamadı.");
}

TEST_F(Orders, NewsOfTheOrderAndUnsavedSettingsInOneFrameAreBothShown) {
    const QString order = phone.PlaceOrder();
    const QDir folder(phone.machine.profile.persistentDataPath);
    // A folder that bears the file's name keeps the settings from writing that file, which gives
    // them a fault to report.
    ASSERT_TRUE(QFile::remove(folder.filePath(platform::Settings::LastGoodFileName)) &&
                folder.mkdir(platform::Settings::LastGoodFileName));
    {
        // Both wait for the screen to come to rest.
        const InputLock lock;
        phone.device().settings.SetString("Unsaved", "a change the disk refuses");
        MoveOrder(phone, order, PREPARING);
        phone.Wait(1);
    }
    // The text depends on the fault, so it is built after the write has failed.
    const QString unsaved = UnsavedNotice(phone.device().settings.fault());
    phone.WaitFor(unsaved, 1);
    phone.WaitForText("PREPARING");
    phone.WaitForNo(AppStrings::Get("PREPARING"));
    // The extra second gives a repeated notice time to turn up.
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees(unsaved)) << "said once";
}

TEST_F(Orders, TheListShowsOneAddressNewestFirstAndIsRebuiltOnlyWhenTheyChange) {
    const QString oldest = phone.PlaceOrder(small::Tencere, {small::KuruFasulye});
    MoveOrder(phone, oldest, CANCELLED_BY_USER);
    const QString older = phone.PlaceOrder(small::Nuri, {small::Pide});
    MoveOrder(phone, older, COMPLETE);
    const QString current = phone.PlaceOrder();
    MoveOrder(phone, current, DELIVERING);
    phone.machine.clock.Advance(25 * 60);
    phone.Tap("Siparişler");
    phone.Wait(7);
    phone.Screenshot("orders");
    // Heights grow upwards, so the newer order has the greater y.
    EXPECT_GT(phone.Locate(current).y, phone.Locate(older).y);
    EXPECT_GT(phone.Locate(older).y, phone.Locate(oldest).y);

    // A Ref turns false when its object is destroyed, so a row that outlives the revisit shows
    // that the list was not built again.
    const Ref<SceneObject> row = phone.root().Find("Previous")->child(0);
    Revisit();
    EXPECT_TRUE(row);

    // The address cannot be changed during an order, so the current one is ended first. The
    // delivered one still wants its rating, which Rate gives before the address can be picked.
    MoveOrder(phone, current, CANCELLED_BY_RESTAURANT);
    phone.Tap("AddressButton");
    Rate(phone);
    phone.Tap("İş");
    phone.Locate(EmptyText);
    EXPECT_FALSE(phone.Sees(PreviousTitle) || phone.Sees(older));
}
