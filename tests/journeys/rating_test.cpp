/*
 * Checks the form that asks for taste and portion scores after a delivery, and that whatever the
 * customer was doing goes on once the scores are in. A test delivers an order, meets the form
 * through an action or a restart, and compares the scores that the backend stored. The form stays
 * up when a rating fails, but an account that no longer exists ends it.
 */
#include "app_support/order_steps.h"
#include "model/saved_login.h"

#include <gtest/gtest.h>

namespace {

const QString Form = "Nasıldı?";

class Rating : public testing::Test {
protected:
    void SetUp() override {
        phone.backend->HoldKitchen();
        phone.Open();
    }

    // Takes an order to COMPLETE and taps its toast away, so that the toast neither covers the
    // next tap nor passes for later news. Returns the order's code.
    QString Deliver(const QString& restaurantCode = small::Kozbasi, const QString& foodCode = small::AdanaDurum) {
        const QString order = phone.PlaceOrder(restaurantCode, {foodCode});
        MoveOrder(phone, order, OrderStatus::COMPLETE);
        phone.Tap(AppStrings::Get("COMPLETE"));
        return order;
    }

    /// Taste and portion, as the restaurant has them from this user.
    std::pair<int, int> ScoresAt(const QString& restaurantCode) {
        const auto all = phone.backend->Document("partners/" + restaurantCode + "/secret/scores");
        // A restaurant without scores, or without any from this user, gives {0, 0}.
        const codec::Json own = all.value_or(codec::Json::object()).value(user.toStdString(), codec::Json::object());
        return {own.value("tasteScore", 0), own.value("portionScore", 0)};
    }

    AppPhone phone;
    const QString user = phone.SignIn();
};

} // namespace

TEST_F(Rating, TwoOrdersAreRatedInARowAndThenTheFoodIsAdded) {
    Deliver();
    Deliver(small::Nuri, small::Pide);
    phone.Tap("Közbaşı Dürüm Evi");
    phone.Tap("Mercimek Çorbası");
    phone.Tap("Sepete ekle");
    phone.Locate(Form);
    // The test does not rely on which order is asked about first; it notes the restaurant and
    // expects the scores to match.
    const bool isNuriFirst = phone.Sees("FIRINCI NURİ USTA");
    // The back key must not close the form: the taps below still find it.
    phone.PressBack();
    phone.PressBack();
    phone.Tap("Taste 2");
    // A second choice replaces the first, so 8 is stored and not 2.
    phone.Tap("Taste 8");
    phone.Tap("Portion 10");
    phone.Screenshot("rating");
    phone.Tap("Puanla");

    phone.Locate(isNuriFirst ? "KÖZBAŞI DÜRÜM EVİ" : "FIRINCI NURİ USTA");
    // No portion is chosen this time, so the button must not send the rating.
    phone.Tap("Taste 4");
    phone.Tap("Puanla");
    phone.Wait(2);
    EXPECT_TRUE(phone.Sees(Form)) << "the first order's portion does not count for the second";
    EXPECT_FALSE(Root().hasBasket());
    Rate(phone, 4, 2);

    phone.WaitFor("Sepetim");
    // The food tapped before the forms came up is added once, after both ratings.
    EXPECT_EQ(Root().basketItems().size(), 1);
    EXPECT_EQ(ScoresAt(isNuriFirst ? small::Nuri : small::Kozbasi), std::pair(8, 10));
    EXPECT_EQ(ScoresAt(isNuriFirst ? small::Kozbasi : small::Nuri), std::pair(4, 2));
}

TEST_F(Rating, TheOrderSheetsActionIsTakenUpAgain) {
    const QString order = Deliver();
    phone.Tap("Siparişler");
    phone.Tap(order);
    phone.Tap(AppStrings::Get("BUTTON_REPEAT"));
    for (const char* label : {"Taste 8", "Portion 8", "Puanla"})
        phone.Tap(label);
    phone.WaitUntil([&] { return !phone.root().Find("Taste 8"); }, "the form to go");
    // Looks into the gap between the form's end and the repeated order, where the lock must still
    // hold.
    phone.Wait(0.25);
    EXPECT_TRUE(InteractibilityController::IsLocked()) << "the sheet cannot be closed before it acts";
    phone.WaitFor("Sepetim");
}

TEST_F(Rating, TheFormOpensAtStartUpAndStaysUntilARatingGoesThrough) {
    Deliver();
    phone.Restart();
    phone.backend.Inject("commit", Mishap::Fail());
    Rate(phone, 6, 4);
    phone.WaitForText("OOPS_ERROR");
    EXPECT_TRUE(phone.Sees(Form));

    phone.backend.Mend();
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    // The choices outlast the failure: the button alone sends 6 and 4.
    phone.Tap("Puanla");
    phone.WaitForNo(Form);
    EXPECT_EQ(ScoresAt(small::Kozbasi), std::pair(6, 4));
    EXPECT_EQ(Root().user->ratingCount, 1);

    phone.Restart();
    // Gives a form that came back by mistake time to open.
    phone.Wait(2);
    EXPECT_FALSE(phone.Sees(Form));
}

TEST_F(Rating, AnAccountWhoseDeletionOnlySeemedToFailEndsTheForm) {
    const QString order = Deliver();
    phone.Tap("Hesap");
    phone.ScrollTo("Hesabımı sil");
    phone.Tap("Hesabımı sil");
    // The deletion is carried out but its reply is lost, and the lookup fails as well, so the app
    // reports an error although the account is gone.
    phone.backend.Inject("call delete", Mishap::FailReply(0), 1);
    phone.backend.Inject("accounts lookup", Mishap::Fail(0), 1);
    phone.Tap("Evet");
    phone.Tap(AppStrings::Get("OOPS_ERROR"));
    EXPECT_EQ(phone.backend->AccountIds(), QStringList());

    phone.Tap("Siparişler");
    phone.Tap(order);
    phone.Tap(AppStrings::Get("BUTTON_REPEAT"));
    Rate(phone, 6, 4);
    // The rating is what finds the account missing; the app then finishes the deletion and forgets
    // the saved password.
    phone.WaitForText("DELETE_COMPLETE");
    phone.Locate("Locker");
    EXPECT_EQ(SavedLogin::Load(phone.device()).savedPassword, "");
}
