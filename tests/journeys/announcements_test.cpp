/*
 * Drives a simulated phone through the announcement pager: paging and closing it, and how it
 * shares the screen with the loader, the navigation bar, the offer of a stored basket and the back
 * key. The tests give a user unseen announcements, or put a freshly dated one into the backend,
 * and then start the app. Where two things must not overlap even briefly, a lambda judges the
 * filmed frames and returns an empty string for a good one, so an empty list from Film means that
 * no frame was faulted.
 */
#include "app_support/basket_steps.h"
#include "app_support/form_steps.h"
#include "app_support/menu_steps.h"
#include "app_support/place_steps.h"
#include "support/film.h"
#include "support/sight.h"
#include "widgets/notification_controller.h"

#include <gtest/gtest.h>

TEST(Announcements, ArePagedThroughUntilTheBackendKnowsThatTheyWereSeen) {
    AppPhone phone;
    phone.SignIn({.hasSeenAnnouncements = false});
    phone.Open();
    EXPECT_TRUE(phone.Sees("Duyurular (1/2)"));
    EXPECT_TRUE(phone.Sees("Hoş geldiniz\nMahallenizin restoranları kapınızda."));
    phone.Screenshot("announcement");

    // On the first page neither Previous nor the back key may close the pager or move it; Sonraki
    // must still lead to 2/2 afterwards.
    phone.Tap("Previous");
    phone.PressBack();
    phone.Tap("Sonraki");
    phone.WaitFor("Duyurular (2/2)");
    phone.Tap("Previous");
    phone.WaitFor("Hoş geldiniz");
    phone.Tap("Sonraki");

    // Closing has to write to the user's record first. With that write failing once, the pager
    // stays on its second page under an error, and the next tap gets through because the mishap is
    // used up.
    phone.backend.Inject("commit users/.*/secret", Mishap::Fail(), 1);
    phone.Tap("Kapat");
    phone.WaitForText("OOPS_ERROR");
    EXPECT_TRUE(phone.Sees("Yıldızlarla ödeyin"));
    phone.Tap("Kapat");
    phone.WaitForNo("Duyurular");

    phone.Restart();
    EXPECT_FALSE(phone.Sees("Duyurular"));
}

namespace {

/// What is on screen of the object of that name, covered or not.
QRectF OnScreen(AppPhone& phone, const QString& name) {
    // The first sighting with the name wins. An absent object gives a null rectangle, which QRectF
    // does not count as intersecting, so a missing card or bar raises no complaint.
    for (const Sighting& sighting : Survey(phone.scene()))
        if (sighting.object->name == name)
            return sighting.visible;
    return {};
}

} // namespace

TEST(Announcements, ShowNoLoaderOverThemFromTheirArrivalToTheirDeparture) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn({.hasSeenAnnouncements = false});
        phone.Launch();
        const auto loaderOverPager = [&](const QImage&) {
            if (phone.Shows("Duyurular") && phone.Shows("Loader"))
                return QString("the loader over the pager");
            if (OnScreen(phone, "AnnouncementCard").intersects(OnScreen(phone, "NavBar")))
                return QString("the pager over the nav bar");
            return QString();
        };
        const QString size = SizeName(screen);
        EXPECT_EQ(Film(phone, "announcement_arrival_" + size, loaderOverPager, 8), QStringList());
        EXPECT_TRUE(ViewControllerExtension::IsReady);

        // A slow write stretches the time between the touch and the pager's departure, which is
        // when a loader could show over it.
        phone.backend.Inject("commit users/.*/secret", Mishap::Delay(1.5), 1);
        phone.Tap("Sonraki");
        phone.Touch("Kapat");
        const auto gone = [&] { return !phone.Shows("Duyurular"); };
        EXPECT_EQ(Film(phone, "announcement_departure_" + size, loaderOverPager, gone, 5), QStringList());
        // The empty list tells that no frame was faulted, not that the pager has left, so its
        // absence is checked separately.
        EXPECT_TRUE(gone());
    }
}

TEST(Announcements, AndTheOfferOfAStoredBasketShowOneAtATime) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.SignIn();
        phone.Open();
        OpenMenu(phone, "Közbaşı Dürüm Evi");
        AddFood(phone, "Yayık Ayranı");
        const Basket left = *Root().basket;
        // Dated one millisecond after the phone's clock, it counts as unseen, while the older ones
        // do not: the pager shows 1/1.
        const codec::Json fresh = {
            {"dateTime", phone.machine.clock.epochMillis() + 1}, {"title", ""}, {"description", "Yeni menümüz hazır."}};
        phone.backend->PutDocument("caches/notifications", {{"fresh", fresh}});

        phone.Close();
        phone.Launch();
        const QString offer = "Yarım kalan bir sepetiniz var.";
        const auto onePrompt = [&](const QImage&) {
            if (phone.Shows("Duyurular") && phone.Shows(offer))
                return QString("the pager and the offer together");
            // A fill above zero while the pager is up means that the offer's countdown runs before
            // the user can see it.
            const auto& bar = *NotificationController::PreviousBasketNotificationController->proceduralImage;
            if (phone.Shows("Duyurular") && bar.fillAmount() > 0)
                return QString("the offer's time runs behind the pager");
            return QString();
        };
        const QString size = SizeName(screen);
        EXPECT_EQ(Film(phone, "announcement_before_offer_" + size, onePrompt, 8), QStringList());
        EXPECT_TRUE(phone.Sees("Duyurular (1/1)"));

        phone.Touch("Kapat");
        const auto offered = [&] { return phone.Sees(offer) && phone.Sees("Sepete dön"); };
        EXPECT_EQ(Film(phone, "announcement_then_offer_" + size, onePrompt, offered, 5), QStringList());
        phone.Wait(1); // in full view, its bar filling
        phone.Screenshot("announcement_then_offer_" + size);
        phone.Tap("Sepete dön");
        phone.WaitFor("Sepetim");
        EXPECT_EQ(codec::ToJson(*Root().basket), codec::ToJson(left));
    }
}

TEST(Announcements, ASingleLongOneLeavesItsButtonInReach) {
    AppPhone phone({.screen = {450, 800}});
    phone.SignIn();
    // 23 characters repeated 40 times make 920, enough to push the button off a 450 by 800 screen
    // if the card simply grew with its text.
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
    // The account exists but the phone is not signed in yet, so the pager first comes up after
    // SubmitSignIn, over a menu that is already open.
    phone.Register({.hasSeenAnnouncements = false});
    phone.Open();
    PickPlace(phone);
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    phone.Tap("Adana Dürüm");
    SubmitSignIn(phone);
    // Were this press to reach the menu, the dish would be gone once the pager closes.
    phone.PressBack();
    phone.Tap("Sonraki");
    phone.Tap("Kapat");
    phone.WaitFor("Adana Dürüm");
    phone.PressBack();
    phone.WaitFor("Ne yesek?");
}

TEST(Announcements, LeaveTheBackKeyToTheMenuThatTheOfferAfterThemRestores) {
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
    phone.PressBack();
    // Settling first gives a wrongly handled back press time to take the pager away before it is
    // looked for.
    phone.WaitUntilIdle();
    EXPECT_TRUE(phone.Sees("Duyurular (1/1)"));
    phone.Tap("Kapat");
    phone.Tap("Sepete dön");
    phone.WaitFor("Sepetim");
    // Restoring the basket opened its menu after the pager had gone; one back press must now close
    // that menu.
    EXPECT_TRUE(Root().menuController);
    phone.PressBack();
    phone.WaitFor("Ne yesek?");
}
