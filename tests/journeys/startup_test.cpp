/*
 * Checks the way from the splash to the first page, and the cases in which the app must stop on
 * the splash and say why. A test prepares the backend's app data, the saved settings or a failing
 * request, launches the app, and then expects it to be ready or at a dead end. Two film tests
 * watch the wordmark in every frame of the launch. The last tests cover the custom banner, whose
 * name comes from the app data and whose file is kept on the phone.
 */
#include "app_support/app_phone.h"
#include "codec/whole_file.h"
#include "gateway/picture_paths.h"
#include "platform/files.h"
#include "support/cut_short.h"
#include "support/film.h"
#include "support/sight.h"
#include "support/small_disk.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Replaces the given keys and keeps the rest, so changes from earlier calls still hold. The app
// has to start again to take them up.
void SetAppData(AppPhone& phone, const codec::Json& changes) {
    codec::Json data = phone.backend->Document("caches/appdata").value();
    data.update(changes);
    phone.backend->PutDocument("caches/appdata", data);
}

QString DataPath(const AppPhone& phone, const QString& name) {
    return phone.machine.profile.persistentDataPath + '/' + name;
}

// The app is stuck on purpose: even after 15 seconds it is not ready, the loader is gone and input
// stays locked.
void ExpectDeadEnd(AppPhone& phone) {
    phone.Wait(15);
    EXPECT_FALSE(ViewControllerExtension::IsReady);
    EXPECT_FALSE(LoaderController::Instance->isShown());
    EXPECT_TRUE(InteractibilityController::IsLocked());
}

void Launch(AppPhone& phone) {
    phone.Launch();
    // The tests look up their expected texts in this table, so it must be loaded before they ask
    // for one.
    phone.WaitUntil(AppStrings::IsReady, "the string table");
}

} // namespace

TEST(StartUp, ANewcomerGetsFromTheSplashToTheCitiesAndLeavesNoAccountBehind) {
    AppPhone phone;
    phone.Launch();
    phone.Wait(0.6);
    EXPECT_TRUE(LoaderController::Instance->isShown());
    EXPECT_EQ(Root().versionText->text(), "V" TAVRIN_VERSION);
    phone.Screenshot("splash");

    phone.WaitUntilIdle();
    EXPECT_FALSE(LoaderController::Instance->isShown());
    EXPECT_FALSE(phone.Sees("V" TAVRIN_VERSION));
    EXPECT_FALSE(phone.Sees("Siparişler"));
    EXPECT_EQ(Root().cities.size(), 3);
    // A newcomer also gets an account while the app runs; closing the app removes it.
    EXPECT_EQ(phone.backend->AccountIds().size(), 1);
    phone.Close();
    EXPECT_EQ(phone.backend->AccountIds().size(), 0);
}

TEST(StartUp, TheWordmarkStaysInOnePlaceFromTheSplashToTheCities) {
    for (const QSize& screen : LookScreens) {
        AppPhone phone({.screen = screen});
        phone.Launch();
        // Filled by the first frame that shows the wordmark; later frames are measured against it.
        std::optional<QRectF> place;
        const auto oneWordmark = [&](const QImage&) {
            // A frame without the wordmark is a fault only after it has been seen once. From then
            // on its corner may stray by at most one unit.
            QStringList faults;
            bool isShown = false;
            for (const Sighting& sighting : Survey(phone.scene())) {
                // A wordmark that is in the scene but wholly covered does not count as shown.
                if (sighting.object->name != "Wordmark" || sighting.visible.isEmpty())
                    continue;
                isShown = true;
                if (!place)
                    place = sighting.box;
                else if (QLineF(place->topLeft(), sighting.box.topLeft()).length() > 1)
                    faults << QString("a wordmark at %1,%2").arg(sighting.box.left()).arg(sighting.box.top());
            }
            if (place && !isShown)
                faults << "no wordmark";
            return faults.join(", ");
        };
        const auto launched = [] { return ViewControllerExtension::IsReady && !InteractibilityController::IsLocked(); };
        EXPECT_EQ(Film(phone, "launch_" + SizeName(screen), oneWordmark, launched, Phone::Patience), QStringList());
        EXPECT_TRUE(phone.Sees("ŞEHRİNİ SEÇ"));
        phone.Screenshot("launch_cities_" + SizeName(screen));
    }
}

TEST(StartUp, TheSplashsWordmarkNeverShowsThroughTheTitleOfTheFirstPage) {
    for (const QSize& screen : LookScreens)
        for (const bool announced : {false, true}) {
            AppPhone phone({.screen = screen});
            // Covers both first pages: the home page itself, and the announcements that open over
            // it.
            phone.SignIn({.hasSeenAnnouncements = !announced});
            phone.Launch();
            // Even a cross-fade shows the one through the other, as a doubled header.
            constexpr float faint = 0.02f;
            // Takes the stronger opacity of each text and then the weaker of the two. A cross-fade
            // at 0.5 and 0.5 gives 0.5 and fails; a full title over a wordmark at 0 gives 0 and
            // passes.
            const auto apart = [&](const QImage&) {
                float wordmark = 0, title = 0;
                for (const Sighting& sighting : Survey(phone.scene())) {
                    if (sighting.object->name == "Wordmark")
                        wordmark = std::max(wordmark, Opacity(*sighting.object));
                    if (sighting.text == "Ne yesek?")
                        title = std::max(title, Opacity(*sighting.object));
                }
                return std::min(wordmark, title) > faint
                           ? QString("the wordmark at %1 through the title at %2").arg(wordmark).arg(title)
                           : QString();
            };
            const auto launched = [] {
                return ViewControllerExtension::IsReady && !InteractibilityController::IsLocked();
            };
            const QString name = QString("launch_home_%1%2").arg(SizeName(screen), announced ? "_announced" : "");
            EXPECT_EQ(Film(phone, name, apart, launched, Phone::Patience), QStringList());
            EXPECT_TRUE(phone.Sees(announced ? "Duyurular (1/2)" : "Ne yesek?"));
        }
}

TEST(StartUp, ALockedServiceSaysSoInItsOwnWordsOrTheApps) {
    AppPhone phone;
    SetAppData(phone, {{"lock", true}});
    Launch(phone);
    // No notification is set yet, so the app falls back on its own text.
    phone.WaitForText("LOCK_WRONG");

    // The lock from above still holds, because only this key is added. The tags must show as plain
    // characters.
    SetAppData(phone, {{"notification", "Bakımdayız, <b>saat 14:00'te</b> dönüyoruz."}});
    phone.Launch();
    phone.WaitFor("Bakımdayız, <b>saat 14:00'te</b> dönüyoruz.");
    phone.Wait(0.5);
    phone.Screenshot("service_lock");
    ExpectDeadEnd(phone);
    // A locked app stops before it asks for an account.
    EXPECT_TRUE(phone.backend.Sent("accounts").empty());
}

TEST(StartUp, AVersionBelowTheMinimumLeadsOnlyToTheStore) {
    AppPhone phone;
    phone.Open();
    // The app's own version, as it has stored it. A minimum equal to it lets the app start, and
    // one more stops it.
    const int version = phone.device().settings.GetInt("Version");
    SetAppData(phone, {{"android", version}});
    phone.Restart();
    EXPECT_TRUE(ViewControllerExtension::IsReady);

    SetAppData(phone, {{"android", version + 1}});
    Launch(phone);
    phone.WaitForText("VERSION_WRONG");
    phone.Wait(0.5);
    phone.Screenshot("forced_update");
    ExpectDeadEnd(phone);
    // Input stays locked at a dead end, so the phone would count as busy for good; the check is
    // dropped to let the tap through.
    phone.isBusy = {};
    phone.Tap("Güncelle");
    EXPECT_EQ(phone.machine.system.openedUrls, QStringList{"market://details?id=" + phone.backend.settings().storeId});
}

TEST(StartUp, AnyFailedLoadEndsOnTheSplashAndTellsAServersFaultFromAMissingConnection) {
    const struct {
        QString request;
        Mishap mishap;
        bool isSignedIn;
        QString textCode;
    } cases[] = {
        {"get caches/notifications", Mishap::Fail(), false, "SERVER_WRONG"},
        {"get caches/appdata", Mishap::Drop(), false, "FATALLY_WRONG"},
        {"accounts signUp", Mishap::Fail(0), false, "FATALLY_WRONG"},
        {"get caches/cities", Mishap::Garble(), false, "FATALLY_WRONG"},
        {"get users/.*/blocked", Mishap::Fail(500), true, "SERVER_WRONG"},
        {"get neighbourhoods/", Mishap::Fail(0), true, "FATALLY_WRONG"},
    };
    for (const auto& [request, mishap, isSignedIn, textCode] : cases) {
        SCOPED_TRACE(request.toStdString());
        AppPhone phone;
        // Two of the requests are tried with a customer who has an account, the others with a
        // newcomer.
        if (isSignedIn)
            phone.SignIn();
        phone.backend.Inject(request, mishap);
        Launch(phone);
        phone.WaitForText(textCode);
        phone.Wait(0.5);
        phone.Screenshot("failed_load");
        ExpectDeadEnd(phone);
        // The dead end has waited 15 seconds by now, longer than a passing toast should need.
        EXPECT_TRUE(phone.Sees(AppStrings::Get(textCode))) << "the reason stays";
    }
}

TEST(StartUp, ABackendWhoseDiskIsFullIsNotTakenForAMissingConnection) {
    // Declared before the phone, so that it is destroyed after the backend that keeps its files
    // there.
    SmallDisk disk(16 * 1024 * 1024);
    AppPhone phone({.backendFolder = disk.path()});
    // Filled after the backend has been set up, so that it is the launch that runs out of space.
    disk.Fill();
    Launch(phone);
    phone.WaitForText("SERVER_WRONG");
    phone.Wait(0.5);
    phone.Screenshot("server_wrong");
    EXPECT_FALSE(phone.Sees(AppStrings::Get("FATALLY_WRONG")));
}

TEST(StartUp, ALoginThatNoLongerWorksGivesAFreshStartAndDamagedSettingsTheLastGoodOnes) {
    AppPhone phone;
    phone.SignIn();
    // One refused login makes the app start as a guest, but the saved login stays and works at the
    // restart below.
    phone.backend.Inject("accounts signInWithPassword", Mishap::Fail(400), 1);
    phone.Open();
    EXPECT_TRUE(Firebase().firebaseUser.value().isAnonymous);

    // The object is never closed, so it cannot be parsed. The app must drop this basket and still
    // sign in.
    phone.device().settings.SetString(Basket::Setting, "{\"basketItems\": 7");
    phone.device().settings.SetString(Basket::RestaurantSetting, small::Kozbasi);
    phone.Restart();
    EXPECT_TRUE(Firebase().isFullComplete());
    EXPECT_FALSE(phone.device().settings.Has(Basket::Setting));

    // Closed first, so that nothing the app still writes replaces the damaged file.
    phone.Close();
    platform::ReplaceFile(DataPath(phone, platform::Settings::FileName), "{\"Email\": \"ayse@exa");
    phone.Open();
    EXPECT_TRUE(Firebase().isFullComplete()) << "the last good copy keeps the login";

    phone.Close();
    // With both copies damaged, no login is left; the app must still start, as a guest.
    for (const QString name : {platform::Settings::FileName, platform::Settings::LastGoodFileName})
        platform::ReplaceFile(DataPath(phone, name), "{\"Email\": \"ayse@exa");
    phone.Open();
    EXPECT_TRUE(ViewControllerExtension::IsReady);
    EXPECT_TRUE(Firebase().firebaseUser.value().isAnonymous);
}

TEST(StartUp, TheTemporaryFolderGoesOnlyWhenTheVersionHasChanged) {
    AppPhone phone;
    const QDir temp(DataPath(phone, "Temp"));
    // Made before the first start, when no version is stored yet, which counts as a change. The
    // second folder meets the same version and stays.
    temp.mkpath("old");
    phone.Open();
    EXPECT_FALSE(temp.exists());
    temp.mkpath("new");
    phone.Restart();
    EXPECT_TRUE(temp.exists());
}

TEST(CustomBanner, IsDownloadedOnceAndKeptOnlyWhenItIsAPicture) {
    AppPhone phone;
    SetAppData(phone, {{"customBanner", "yaz 2.png"}});
    // A page of text under the picture's name: it must be neither shown nor kept, so that the next
    // start tries again.
    phone.backend->PutFile(CustomBannerPath("yaz 2.png"), "<html>Not found</html>");
    phone.Open();
    EXPECT_FALSE(Root().banner->sprite());
    EXPECT_FALSE(QFile::exists(DataPath(phone, "yaz 2.png")));

    phone.backend->PutFile(CustomBannerPath("yaz 2.png"), phone.backend->File(BannerPath(small::Kozbasi)).value());
    phone.Restart();
    phone.Launch();
    phone.WaitUntil([] { return bool(Root().banner->sprite()); }, "the banner");
    phone.Screenshot("custom_banner");
    // Three starts, two downloads: the text, then the picture. The third start took the picture
    // from the phone.
    EXPECT_EQ(phone.backend.Sent("download Images/Sprites/Banner").size(), 2u);

    phone.Close();
    // Breaks off a write of 64 bytes that are no picture, which leaves a second file beside the
    // banner.
    ASSERT_TRUE(
        CutShortAt(4, [&] { (void)codec::ReplaceWholeFile(DataPath(phone, "yaz 2.png"), QByteArray(64, 'x')); }));
    const auto written = [&] { return QDir(DataPath(phone, "")).entryList({"yaz 2.png*"}, QDir::Files); };
    ASSERT_EQ(written().size(), 2);
    phone.Open();
    EXPECT_EQ(written(), QStringList{"yaz 2.png"}) << "what a kill left of its last write is gone";
    // The broken write has not touched the earlier picture, which still loads.
    EXPECT_TRUE(Root().banner->sprite());
}

TEST(CustomBanner, ItsNameCannotReachAnotherFile) {
    AppPhone phone;
    // The first two names lead out of the folder or into one below it; the others are plain names,
    // which must be refused as well.
    for (const QString name : {"../out.png", "in/side.png", "settings.json", "Caches.json", "HideCursor.txt", "Temp",
                               "Images_Sprites_Restaurants_x_Logo.png"}) {
        SetAppData(phone, {{"customBanner", name}});
        phone.Restart();
        // A refused name is never asked for. Requests add up over the rounds, so one accepted name
        // would also fail those after it.
        EXPECT_TRUE(phone.backend.Sent("address .*Banner/").empty()) << name.toStdString();
    }
}
