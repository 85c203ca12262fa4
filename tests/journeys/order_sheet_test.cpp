/*
 * Follows an order on its sheet through cancelling, delivery, complaint, a call to the restaurant
 * and repetition. The fixture's Place signs in, holds the kitchen, orders and opens the sheet,
 * after which an order moves only when a test moves it or answers a question. Tests set the app's
 * view against the backend's: the texts and Root() on one side, Status and the list of sent calls
 * on the other. The last test stands apart and films the receipt as it scrolls.
 */
#include "app_support/basket_steps.h"
#include "app_support/look_steps.h"
#include "app_support/menu_steps.h"
#include "local_backend/paths.h"
#include "support/film.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using Kitchen = local_backend::OrderStatus;

const QString Complain = "Şikâyet et";

// The code names the order that Open, Move and Status work on. Place sets it, and a test that does
// without Place has to set it before using them.
class OrderSheet : public testing::Test {
protected:
    void Place(int paymentMethod = PayByCash) {
        // The stars must be there before the app opens, so that an order can be paid with them.
        phone.PutStars(phone.SignIn(), small::Kozbasi, 500);
        // Held before the order is placed, so that it stays new for as long as a test needs.
        phone.backend->HoldKitchen();
        phone.Open();
        code = phone.PlaceOrder(small::Kozbasi, {small::AdanaDurum, small::Ayran}, paymentMethod);
        phone.Tap("Siparişler");
        Open();
    }

    void Open() {
        // Needs the list of orders on screen. Looking for the total afterwards makes sure that the
        // sheet has opened.
        phone.Tap(code);
        phone.Locate("TOPLAM");
    }

    /// Moves the order on, and taps the announcement away.
    void Move(Kitchen status, const QString& announcement, const QString& reason = {}) {
        phone.backend->MoveOrder(code, status, reason);
        Dismiss(announcement);
    }

    void Dismiss(const QString& textCode) {
        phone.Tap(AppStrings::Get(textCode));
        // Waits until the announcement is gone, so that the next tap cannot land on it.
        phone.WaitForNo(AppStrings::Get(textCode));
    }

    void Act(const QString& button, const QString& answer) {
        // The button is given by its text code, the answer by the words on screen.
        phone.Tap(AppStrings::Get(button));
        phone.Tap(answer);
        phone.WaitUntilIdle();
    }

    // Asks the backend and not the app, so a change that was shown but never sent would not pass.
    // Its statuses are the app's type, while Kitchen stands for the backend's.
    OrderStatus Status() { return OrderAtBackend(phone, code).orderStatus; }

    AppPhone phone;
    QString code;
};

TEST_F(OrderSheet, ANewOrderIsCancelledOnlyWhenTheBackendAgrees) {
    Place(PayByStars);
    phone.Screenshot("order_new");
    EXPECT_EQ(PrintedLines(phone), QStringList({"ADANA DÜRÜM 185,00", "> ACISIZ 0.00", "YAYIK AYRANI 32,50"}));
    // 185.00 and 32.50 make 217.50, which comes to 218 whole stars.
    EXPECT_TRUE(phone.Sees("218 YILDIZ HARCADINIZ"));
    for (const QString& absent : QStringList{Complain, "TAHMİNİ", "Note", "Stamp"})
        EXPECT_FALSE(phone.Sees(absent)) << absent.toStdString();
    Act("BUTTON_CANCEL", "Hayır");
    EXPECT_TRUE(phone.backend.Sent("call orderStatus").empty());

    // The reply takes two seconds, so the look after one second falls between the request and its
    // answer: no stamp may show before the backend agrees. The count of 1 lets the second attempt
    // through.
    Mishap slowFailure = Mishap::Fail();
    slowFailure.replyDelay = 2;
    phone.backend.Inject("call orderStatus", slowFailure, 1);
    phone.Tap(AppStrings::Get("BUTTON_CANCEL"));
    phone.Tap("Evet");
    phone.Wait(1);
    EXPECT_FALSE(phone.root().Find("Stamp"));
    phone.WaitForText("OOPS_ERROR");
    phone.Wait(1);
    Dismiss("OOPS_ERROR");
    EXPECT_EQ(Root().orders().value(0).orderStatus, OrderStatus::COMMUNICATING);

    Act("BUTTON_CANCEL", "Evet");
    Dismiss("CANCELLED_BY_USER");
    EXPECT_FALSE(phone.Sees("TOPLAM"));
    EXPECT_EQ(Status(), OrderStatus::CANCELLED_BY_USER);
    // A successful cancel closes the sheet, so it is opened again to read the text about the
    // rewards.
    Open();
    phone.ScrollTo(AppStrings::Get("RECLAIM_REWARDS_CANCEL"));
}

TEST_F(OrderSheet, AYesToCancellingAnOrderThatHasMovedOnSaysThatItIsTooLate) {
    Place();
    // The question is already open when the order moves on. The five seconds let the news reach
    // the app before the answer is given.
    phone.Tap(AppStrings::Get("BUTTON_CANCEL"));
    phone.backend->MoveOrder(code, Kitchen::PREPARING);
    phone.Wait(5);
    phone.Tap("Evet");
    phone.WaitForText("NOT_CANCELLABLE");
    phone.Screenshot("order_not_cancellable");
    EXPECT_TRUE(phone.backend.Sent("call orderStatus").empty()) << "the app knew";
    EXPECT_EQ(Status(), OrderStatus::PREPARING);
    EXPECT_TRUE(phone.Sees(AppStrings::Get("BUTTON_COMPLETE")));
}

TEST_F(OrderSheet, ACancelThatTheBackendRefusesAsTooLateSaysSo) {
    Place();
    // Keeps the news of the move from the app. Unlike in the test above, it must send the call and
    // learn from the refusal that it is too late.
    phone.backend.Inject("get partners/.*/orders", Mishap::Fail());
    phone.Tap(AppStrings::Get("BUTTON_CANCEL"));
    phone.backend->MoveOrder(code, Kitchen::PREPARING);
    phone.Wait(5);
    phone.Tap("Evet");
    phone.WaitForText("NOT_CANCELLABLE");
    EXPECT_EQ(phone.backend.Sent("call orderStatus").size(), 1u);
    EXPECT_TRUE(phone.Sees("TOPLAM"));

    phone.backend.Mend();
    // With the backend mended the app catches up, and the announcement it had missed appears.
    Dismiss("PREPARING");
    EXPECT_TRUE(phone.Sees(AppStrings::Get("BUTTON_COMPLETE")));
    EXPECT_EQ(Status(), OrderStatus::PREPARING);
}

TEST_F(OrderSheet, DeliveryIsConfirmedAndComplainedOfOnlyOnceItIsDue) {
    Place();
    Move(Kitchen::PREPARING, "PREPARING");
    // The estimate is 42 minutes after the time of the order, here in milliseconds.
    const qint64 arrival = qint64(OrderAtBackend(phone, code).millis) + 42 * 60 * 1000;
    EXPECT_TRUE(phone.Sees("TAHMİNİ : " + QDateTime::fromMSecsSinceEpoch(arrival).toString("HH:mm")));
    // Half of the 42 minutes, hence a bar filled to 0.5. The tolerance of 0.02 allows for about 50
    // seconds spent on waiting and tapping.
    phone.machine.clock.Advance(21 * 60);
    phone.Tap(AppStrings::Get("BUTTON_COMPLETE"));
    phone.Wait(1);
    phone.Screenshot("order_awaited");
    EXPECT_NEAR(phone.root().Find("Action")->Find("Progress")->Get<Image>()->fillAmount(), 0.5, 0.02);
    EXPECT_FALSE(phone.Sees("Evet"));
    EXPECT_FALSE(phone.Sees(Complain));

    // The second half makes the delivery due: only now may the button ask its question and the
    // complaint be offered.
    phone.machine.clock.Advance(21 * 60);
    phone.Locate(Complain);
    phone.Screenshot("order_due");
    Act("BUTTON_COMPLETE", "Evet");
    EXPECT_EQ(Status(), OrderStatus::COMPLETE);
    EXPECT_FALSE(phone.Sees("TOPLAM"));
}

TEST_F(OrderSheet, ARestaurantsCancellationShowsAtOnceAndCanBeComplainedOf) {
    Place();
    Move(Kitchen::CANCELLED_BY_RESTAURANT, "CANCELLED_BY_RESTAURANT", "Lavaş bitti.\nÖzür dileriz.");
    // The line break in the restaurant's reason is shown as a space.
    EXPECT_TRUE(phone.Sees("Lavaş bitti. Özür dileriz."));
    phone.Locate(Complain);
    phone.Screenshot("order_cancelled");

    const auto complain = [&](const QString& text) {
        phone.Tap(Complain);
        phone.Fill("TextArea", text);
        phone.Tap("Tamam");
        phone.WaitUntilIdle();
    };
    // Spaces alone are no complaint, so nothing may be sent.
    complain("   ");
    EXPECT_TRUE(phone.backend.Sent("call complain").empty());
    phone.backend.Inject("call complain", Mishap::Fail(), 1);
    complain("Duyan yok");
    Dismiss("OOPS_ERROR");
    complain("  Aç kaldık. ");
    phone.WaitForText("COMPLAINT");

    const QStringList filed = phone.backend->DocumentPaths("partners/" + small::Kozbasi + "/complaints");
    // Exactly one shows that neither the blank nor the failed attempt was filed. It is an
    // assertion because the next line reads the first path.
    ASSERT_EQ(filed.size(), 1);
    const codec::Json complaint = phone.backend->Document(filed[0]).value();
    EXPECT_EQ(codec::MemberText(complaint, "complaint"), "Aç kaldık.");
    EXPECT_EQ(codec::MemberText(complaint, "orderCode"), code);
}

TEST_F(OrderSheet, OnlyTheNumberOfACurrentOrderReachesTheDialer) {
    // Amended before the order is placed. Of this number only the leading plus and the digits may
    // reach the dialer, as the other signs could change what is dialled.
    AmendRestaurant(phone, small::Kozbasi,
                    [](codec::Json& restaurant) { restaurant["landline"] = "+90 (216) 000 00 00;x=*#?/"; });
    Place();
    // Asks twice, first from the button and then from the number itself. A single opened address
    // proves that the first answer, no, dialled nothing.
    for (const char* label : {"Call", "Hayır", "+90 (216)", "Evet"})
        phone.Tap(label);
    phone.WaitUntilIdle();
    EXPECT_EQ(phone.machine.system.openedUrls, QStringList{"tel:+902160000000"});

    Move(Kitchen::CANCELLED_BY_RESTAURANT, "CANCELLED_BY_RESTAURANT");
    phone.Tap("KÖZBAŞI DÜRÜM EVI");
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees("Evet"));
    EXPECT_FALSE(phone.Sees("+90 (216)"));
    EXPECT_FALSE(phone.Sees("Call"));
}

TEST_F(OrderSheet, APreviousOrderIsRepeatedInPlaceOfTheBasket) {
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    AddFood(phone, "Adana Dürüm", {"Soğan", "Kaşar", "Patates + ayran", "Acılı", "Haydari"});
    Checkout(phone);
    // The lines and the code are taken from the checkout before the order is sent, while the
    // basket still holds them.
    const QStringList lines = PrintedLines(phone);
    code = Root().basket->code;
    SendOrder(phone);
    phone.backend->MoveOrder(code, Kitchen::CANCELLED_BY_SYSTEM);
    // After a restart the order has to be repeated from what the app loads again, not from what it
    // still had in memory.
    phone.Restart();

    OpenMenu(phone, "Fırıncı Nuri Usta");
    // Gives the app another restaurant's basket, which must survive both the no and the failed
    // attempt.
    AddFood(phone, "Lahmacun");
    phone.PressBack();
    phone.Tap("Siparişler");
    Open();
    EXPECT_EQ(PrintedLines(phone), lines);
    Act("BUTTON_REPEAT", "Hayır");
    // The closing $ limits the failure to requests that end with the restaurant's code, so longer
    // paths below it still load.
    phone.backend.Inject("get .*" + small::Kozbasi + '$', Mishap::Fail(), 1);
    Act("BUTTON_REPEAT", "Evet");
    Dismiss("OOPS_ERROR");
    EXPECT_EQ(Root().basket.value().restaurantCode, small::Nuri);
    // The stored basket is checked as well, since it is the one that would come back after a
    // restart.
    EXPECT_EQ(Basket::Stored(phone.device().settings).value().restaurantCode, small::Nuri);

    Open();
    Act("BUTTON_REPEAT", "Evet");
    Checkout(phone);
    EXPECT_EQ(PrintedLines(phone), lines);
    EXPECT_TRUE(phone.Sees("№ 00002"));
    SendOrder(phone);
    EXPECT_EQ(Root().orders().size(), 2);
}

TEST_F(OrderSheet, OfTwoCurrentOrdersTheSecondIsFollowedWhenTheFirstIsOver) {
    Place();
    // Our backend takes one order at a time; another may have let an older one through.
    const QString second = "OLDER0001";
    codec::Json order = phone.backend->Document(local_backend::OrderPath(small::Kozbasi, code)).value();
    order["code"] = second;
    // One minute earlier, in milliseconds, which makes the copy the older of the two.
    order["dateTime"] = order["dateTime"].get<double>() - 60'000;
    phone.backend->PutDocument(local_backend::OrderPath(small::Kozbasi, second), order);
    const QString summaries = local_backend::SummariesPath(order["userCode"], order["address"]["code"]);
    codec::Json listed = phone.backend->Document(summaries).value();
    // The list of summaries holds only these fields of an order, under its code. The order has to
    // be entered both here and at the restaurant for the app to find it.
    listed[second.toStdString()] =
        codec::Pick(order, {"restaurant", "dateTime", "isRated", "orderStatus", "cancellationReason"});
    phone.backend->PutDocument(summaries, listed);
    phone.Restart();
    Open();
    Act("BUTTON_CANCEL", "Evet");
    Dismiss("CANCELLED_BY_USER");
    // The announcement can only come if the app turned to the remaining order once the other was
    // cancelled.
    phone.backend->MoveOrder(second, Kitchen::TRANSFERRING);
    phone.WaitForText("TRANSFERRING");
}

} // namespace

// Has a suite name of its own because googletest does not allow TEST and TEST_F in one suite. The
// fixture's single phone would not do either, as each screen size needs a new one.
TEST(OrderSheetLook, ItsReceiptIsNeverCutStraightAsItScrolls) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        phone.backend->HoldKitchen();
        phone.Open();
        // Five foods make the receipt longer than the two of Place do.
        const QString code = phone.PlaceOrder(
            small::Kozbasi, {small::AdanaDurum, small::Mercimek, small::Ayran, small::AdanaDurum, small::Mercimek});
        phone.Tap("Siparişler");
        phone.Tap(code);
        const Vector2 middle = phone.Locate("TOPLAM");
        const auto cut = [&](const QImage& frame) { return PaperCut(phone, frame, "Paper"); };
        const QString size = SizeName(screen);
        // Drags upwards from the total to bring up the end of the receipt, and checks the edge of
        // the paper in the frames on the way.
        EXPECT_EQ(FilmDrag(phone, "order_sheet_down_" + size, middle, {0, 500}, cut), QStringList());
        phone.Screenshot("order_sheet_end_" + size);
    }
}
