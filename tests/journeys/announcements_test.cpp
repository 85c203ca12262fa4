#include "app_support/basket_steps.h"
#include "app_support/form_steps.h"
#include "app_support/menu_steps.h"
#include "app_support/place_steps.h"

#include <gtest/gtest.h>

TEST(Announcements, ArePagedThroughUntilTheBackendKnowsThatTheyWereSeen) {
    AppPhone phone;
    phone.SignIn({.hasSeenAnnouncements = false});
    phone.Open();
    EXPECT_TRUE(phone.Sees("Duyurular (1/2)"));
    EXPECT_TRUE(phone.Sees("Hoş geldiniz\nMahallenizin restoranları kapınızda."));
    phone.Screenshot("announcement");

    phone.Tap("Previous");
    phone.PressBack();
    phone.Tap("Sonraki");
    phone.WaitFor("Duyurular (2/2)");
    phone.Tap("Previous");
    phone.WaitFor("Hoş geldiniz");
    phone.Tap("Sonraki");

    phone.backend.Inject("commit users/.*/secret", Mishap::Fail(), 1);
    phone.Tap("Kapat");
    phone.WaitForText("OOPS_ERROR");
    EXPECT_TRUE(phone.Sees("Yıldızlarla ödeyin"));
    phone.Tap("Kapat");
    phone.WaitForNo("Duyurular");

    phone.Restart();
    EXPECT_FALSE(phone.Sees("Duyurular"));
}

TEST(Announcements, KeepTheLoaderOfTheStartUpBehindThemOffButShowTheirOwn) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn({.hasSeenAnnouncements = false});
        phone.Launch();
        phone.WaitFor("Duyurular (1/2)");
        for (const double end = phone.machine.clock.seconds() + 3; phone.machine.clock.seconds() < end; phone.Step())
            ASSERT_FALSE(phone.Sees("Loader")) << "over the announcements, at " << screen.height();
        EXPECT_TRUE(ViewControllerExtension::IsReady);
        phone.Screenshot(QString("announcement_%1x%2").arg(screen.width()).arg(screen.height()));

        phone.backend.Inject("commit users/.*/secret", Mishap::Delay(3), 1);
        phone.Tap("Sonraki");
        phone.Tap("Kapat");
        phone.WaitFor("Loader");
        phone.WaitForNo("Duyurular");
        EXPECT_FALSE(phone.Sees("Loader"));
    }
}

TEST(Announcements, ASingleLongOneLeavesItsButtonInReach) {
    AppPhone phone({.screen = {450, 800}});
    phone.SignIn();
    const codec::Json only = {{"dateTime", phone.machine.clock.epochMillis() + 1},
                              {"title", ""},
                              {"description", QString("Bayram boyunca açığız. ").repeated(40)}};
    phone.backend->PutDocument("caches/notifications", {{"only", only}});
    phone.Open();
    EXPECT_TRUE(phone.Sees("Duyurular (1/1)"));
    EXPECT_FALSE(phone.Sees("Previous"));
    phone.Screenshot("announcement_long");
    phone.Tap("Kapat");
    phone.WaitForNo("Duyurular");
}

TEST(Announcements, KeepTheBackKeyFromTheMenuBehindThem) {
    AppPhone phone;
    phone.Register({.hasSeenAnnouncements = false});
    phone.Open();
    PickPlace(phone);
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    phone.Tap("Adana Dürüm");
    SubmitSignIn(phone);
    phone.PressBack();
    phone.Tap("Sonraki");
    phone.Tap("Kapat");
    phone.WaitFor("Adana Dürüm");
    phone.PressBack();
    phone.WaitFor("Ne yesek?");
}

TEST(Announcements, KeepTheBackKeyFromAMenuRestoredBehindThem) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    AddFood(phone, "Yayık Ayranı");
    const codec::Json fresh = {
        {"dateTime", phone.machine.clock.epochMillis() + 1}, {"title", ""}, {"description", "Yeni menümüz hazır."}};
    phone.backend->PutDocument("caches/notifications", {{"fresh", fresh}});

    phone.Restart();
    phone.Locate("Duyurular (1/1)");
    phone.Tap("Sepete dön");
    phone.WaitUntil([] { return bool(Root().menuController); }, "the menu behind the announcement");
    phone.WaitUntilIdle();
    phone.Screenshot("announcement_over_menu");
    phone.PressBack();
    phone.WaitUntilIdle();
    EXPECT_TRUE(phone.Sees("Duyurular (1/1)"));
    EXPECT_TRUE(Root().menuController);

    phone.Tap("Kapat");
    phone.WaitFor("Sepetim");
    phone.PressBack();
    phone.WaitFor("Ne yesek?");
}

TEST(Announcements, LeaveTheOfferOfAStoredBasketUntilItIsAnswered) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    AddFood(phone, "Yayık Ayranı");
    const Basket left = *Root().basket;
    const codec::Json fresh = {
        {"dateTime", phone.machine.clock.epochMillis() + 1}, {"title", ""}, {"description", "Yeni menümüz hazır."}};
    phone.backend->PutDocument("caches/notifications", {{"fresh", fresh}});

    phone.Restart();
    phone.Locate("Duyurular (1/1)");
    phone.Wait(15); // far longer than the offer lasts alone
    EXPECT_TRUE(phone.Sees("Yarım kalan bir sepetiniz var."));
    phone.Screenshot("announcement_over_stored_basket");

    phone.Tap("Kapat");
    phone.WaitForNo("Duyurular");
    phone.Tap("Sepete dön");
    phone.WaitFor("Sepetim");
    EXPECT_EQ(codec::ToJson(*Root().basket), codec::ToJson(left));
}
