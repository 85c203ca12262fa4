/*
 * Spoils what the app keeps on the device, with damaged bytes, folders in the place of files,
 * writes cut short, a folder that cannot be written or a full disk, and checks how a start or a
 * running app copes. Where a test is about what a start reads, the app is closed first, the files
 * under persistentDataPath are changed, and the app is opened again. Toasts and the log show what
 * the app noticed, while the sign-in and the basket show how much it kept.
 */
#include "app_support/basket_steps.h"
#include "app_support/menu_steps.h"
#include "codec/whole_file.h"
#include "gateway/caches.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "shell/settings_notices.h"
#include "support/captured_log.h"
#include "support/cut_short.h"
#include "support/small_disk.h"
#include "widgets/toasts.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

/// The home page as it looks after a start.
QImage Home(AppPhone& phone) {
    phone.Open();
    // Gives the page time to settle, because the pictures are compared whole and a moving part
    // would make them differ.
    phone.Wait(1);
    return phone.Screenshot("damaged_data");
}

/// Signs in, fills a basket, and closes the app.
void CloseWithABasket(AppPhone& phone) {
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    AddFood(phone, "Yayık Ayranı");
    // Closed here, so that the caller can change the files before the next start reads them.
    phone.Close();
}

/// A signed-in customer at Közbaşı's menu, on a disk that a test may fill.
struct AtAMenuOnASmallDisk {
    AtAMenuOnASmallDisk() {
        // The path has to lead to the small disk before the sign-in, or the settings would be
        // stored somewhere else and filling the disk would prove nothing.
        phone.machine.profile.persistentDataPath = disk.path();
        phone.SignIn();
        phone.Open();
        OpenMenu(phone, "Közbaşı Dürüm Evi");
    }

    // Declared before the phone, so it is made first and destroyed last: the app's folder outlives
    // the app that writes to it. The size is 16 MiB.
    SmallDisk disk{16 * 1024 * 1024};
    AppPhone phone;
};

} // namespace

TEST(DamagedData, ADamagedCacheIndexOrPictureIsMadeGood) {
    AppPhone phone;
    phone.SignIn();
    const QImage whole = Home(phone);
    const QDir folder(phone.machine.profile.persistentDataPath);

    // Three kinds of damage: a file cut in half, one of the same length holding only zeros, and
    // well-formed JSON whose entries have the wrong types. For a picture the last is simply not an
    // image.
    const std::function<QByteArray(const QByteArray&)> damages[] = {
        [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); },
        [](const QByteArray& bytes) { return QByteArray(bytes.size(), 0); },
        [](const QByteArray&) { return QByteArray(R"({"all": [{"name": 7}, null]})"); },
    };
    for (const QString pattern : {Caches::FileName, "Images_*"}) {
        for (const auto& damage : damages) {
            phone.Close();
            // The folder is listed again in each round, since the round before damaged the files
            // and let the app make them good. With no match the loop would damage nothing and the
            // test would pass for no reason, hence the assertion.
            const QFileInfoList files = folder.entryInfoList({pattern});
            ASSERT_FALSE(files.isEmpty());
            for (const QFileInfo& file : files)
                platform::ReplaceFile(file.filePath(), damage(platform::ReadFile(file.filePath()).value()));
            // The home page must look the same to the pixel as before the damage. The pointer
            // difference gives the index of the damage, 0 to 2, for the message.
            EXPECT_TRUE(Home(phone) == whole) << qPrintable(pattern) << ", damage " << &damage - damages;
        }
    }
}

TEST(DamagedData, SettingsThatCanBeReadFromNeitherCopyAreSetAsideAndSaidSoOnce) {
    AppPhone phone;
    CloseWithABasket(phone);
    const QDir folder(phone.machine.profile.persistentDataPath);
    // The text breaks off inside a JSON string, and both copies get it, so there is nothing left
    // to fall back on.
    for (const QString name : {platform::Settings::FileName, platform::Settings::LastGoodFileName})
        platform::ReplaceFile(folder.filePath(name), "{\"Email\": \"ayse@exa");

    // Starts listening before the app opens, because the files are set aside during the start.
    const CapturedLog log;
    phone.Open();
    phone.WaitForText("SETTINGS_LOST");
    phone.Wait(0.5);
    phone.Screenshot("settings_lost");
    EXPECT_TRUE(Firebase().firebaseUser.value().isAnonymous);
    EXPECT_FALSE(phone.Sees("Sepete dön"));
    EXPECT_EQ(folder.entryList({"settings.damaged-*"}).size(), 2);
    EXPECT_TRUE(log.text().contains(folder.filePath("settings.damaged-")));
    // The path belongs in the log and not on the screen: no visible text may hold a slash.
    for (const QString& text : phone.VisibleTexts())
        EXPECT_FALSE(text.contains('/')) << qPrintable(text);

    phone.Restart();
    phone.Wait(2);
    EXPECT_FALSE(phone.Sees(AppStrings::Get("SETTINGS_LOST"))) << "what is set aside is not lost again";
}

TEST(DamagedData, ASettingsFileThatIsAFolderIsSetAsideAndSaidSoByItsCauseOnce) {
    // In the place of the file alone the last good copy keeps the user; in the place of both the user is a stranger.
    for (const bool isBoth : {false, true}) {
        SCOPED_TRACE(isBoth ? "both" : "the file alone");
        AppPhone phone;
        CloseWithABasket(phone);
        const QDir folder(phone.machine.profile.persistentDataPath);
        for (const QString name : {platform::Settings::FileName, platform::Settings::LastGoodFileName}) {
            // The settings file is replaced in both rounds, the last good copy only in the second.
            if (name == platform::Settings::FileName || isBoth)
                ASSERT_TRUE(QFile::remove(folder.filePath(name)) && folder.mkdir(name));
        }

        phone.Open();
        const QString aside = folder.filePath("settings.damaged-1.json");
        // The notice is put together as the app should word it: the path takes the place of the
        // percent sign, and the second sentence depends on whether a good copy was left.
        const QString told = AppStrings::Get("SETTINGS_FOLDER_ASIDE").replace('%', aside) + ' ' +
                             AppStrings::Get(isBoth ? "SETTINGS_SIGN_IN_AGAIN" : "SETTINGS_FROM_LAST_GOOD");
        phone.WaitFor(told);
        phone.Wait(0.5);
        phone.Screenshot(isBoth ? "settings_folders" : "settings_folder");
        EXPECT_EQ(Firebase().isFullComplete(), !isBoth);
        EXPECT_TRUE(QFileInfo(aside).isDir());
        EXPECT_TRUE(QFileInfo(folder.filePath(platform::Settings::FileName)).isFile()) << "written again";
        EXPECT_FALSE(phone.Sees(AppStrings::Get("SETTINGS_LOST"))) << "told once";

        phone.Restart();
        phone.Wait(2);
        EXPECT_FALSE(phone.Sees(told));
        EXPECT_EQ(phone.Sees("Sepete dön"), !isBoth) << "the basket was kept and is stored again";
    }
}

TEST(DamagedData, TheUnsavedToastSaysWhyTheChangeCannotBeStored) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    const QDir folder(phone.machine.profile.persistentDataPath);
    const QString lastGood = folder.filePath(platform::Settings::LastGoodFileName);
    // Done while the app is running, and to the last good copy alone. Adding a food then makes the
    // app store its settings, and this folder is what stands in the way.
    ASSERT_TRUE(QFile::remove(lastGood) && folder.mkdir(platform::Settings::LastGoodFileName));
    AddFood(phone, "Yayık Ayranı");
    phone.WaitFor(AppStrings::Get("SETTINGS_UNSAVED_FOLDER").replace('%', lastGood));
    phone.Wait(0.5);
    phone.Screenshot("settings_unsaved_folder");

    // The other causes, as the toast words them.
    const std::pair<std::errc, const char*> causes[] = {
        {std::errc::no_space_on_device, "SETTINGS_UNSAVED"},
        {std::errc::too_many_files_open, "SETTINGS_UNSAVED_FILES"},
        {std::errc::too_many_files_open_in_system, "SETTINGS_UNSAVED_FILES"},
        {std::errc::permission_denied, "SETTINGS_UNSAVED_DENIED"},
        {std::errc::read_only_file_system, "SETTINGS_UNSAVED_DENIED"},
        {std::errc::io_error, "SETTINGS_UNSAVED_OTHER"},
    };
    // The notice is asked for directly with a ready error code, so no disk has to fail in each of
    // these ways. Several causes share a wording: a denied permission and a read-only file system
    // both give SETTINGS_UNSAVED_DENIED.
    for (const auto& [cause, code] : causes)
        EXPECT_EQ(UnsavedNotice({"/data/settings.json", std::make_error_code(cause)}),
                  AppStrings::Get(code).replace('%', "/data/settings.json"))
            << code;
}

TEST(DamagedData, WhatAKillLeftOfAWriteIsGoneAfterTheNextStart) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    phone.Close();
    const QDir folder(phone.machine.profile.persistentDataPath);
    const QStringList pictures = folder.entryList({"Images_*"}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& name : QStringList{platform::Settings::FileName, platform::Settings::LastGoodFileName,
                                           Caches::FileName, pictures.first()}) {
        const QString path = folder.filePath(name);
        // Each write is broken off before it is done, so that it leaves its temporary file beside
        // the target.
        ASSERT_TRUE(CutShortAt(4, [&] { (void)codec::ReplaceWholeFile(path, QByteArray(64, 'x')); }));
    }
    // Has the same form as a leftover, a name with six characters after the last dot, but does not
    // belong to the app and must survive the start.
    platform::ReplaceFile(folder.filePath("notes.txt.AbC123"), "not the app's");
    const auto leftovers = [&] { return folder.entryList({"*.??????"}, QDir::Files | QDir::Hidden); };
    // Four broken writes and the foreign file make five. Names such as settings.json do not match,
    // as their ending has only four characters.
    ASSERT_EQ(leftovers().size(), 5) << qPrintable(leftovers().join(", "));

    phone.Open();
    EXPECT_EQ(leftovers(), QStringList{"notes.txt.AbC123"});
    // The broken writes left their targets whole, so the user is still signed in.
    EXPECT_TRUE(Firebase().isFullComplete());
}

TEST(DamagedData, TheAppGoesOnWhenItsFolderCanNoLongerBeWritten) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    const CapturedLog log;
    const QString folder = phone.machine.profile.persistentDataPath;
    // A plain file cannot hold other files, so from here on whatever the app tries to write in its
    // folder fails.
    ASSERT_TRUE(QDir(folder).removeRecursively() && platform::ReplaceFile(folder, "a plain file"));

    phone.Tap("Közbaşı");
    AddFood(phone, "Adana Dürüm");
    Checkout(phone);
    SendOrder(phone);
    EXPECT_TRUE(Root().user->currentOrder());
    EXPECT_TRUE(log.text().contains("Cannot write " + folder));

    phone.Restart();
    // Nothing could be stored, so the next start meets a stranger and asks for the city.
    phone.WaitFor("İSTANBUL");
}

TEST(DamagedData, WhatAFullDiskRefusesIsKeptForTheRunAndStoredOnceThereIsRoom) {
    AtAMenuOnASmallDisk at;
    SmallDisk& disk = at.disk;
    AppPhone& phone = at.phone;

    // Filled only after the sign-in and the opening of the menu, so the login is already stored
    // and the basket is the first thing to find no room.
    disk.Fill();
    AddFood(phone, "Adana Dürüm", {"Kaşar"});
    phone.WaitFor("210,00₺");
    phone.WaitForText("SETTINGS_UNSAVED");
    phone.Wait(0.5);
    phone.Screenshot("settings_unsaved");
    // Lets the first toast go before the second food is added. Otherwise the check that follows
    // could not tell an old toast from a new one.
    phone.Wait(6);
    AddFood(phone, "Yayık Ayranı");
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees(AppStrings::Get("SETTINGS_UNSAVED"))) << "it is said once";
    // The first question is answered with no and brings up a warning. The second is answered with
    // yes, so a full disk cannot keep the app open for good.
    EXPECT_FALSE(Scene::Current().mayClose()) << "a close is held up once";
    phone.WaitForText("SETTINGS_UNSAVED_CLOSE");
    EXPECT_TRUE(Scene::Current().mayClose());
    {
        // Reads the disk afresh instead of asking the running app, which still has the basket in
        // memory. The braces end this reader before the disk is freed and the app starts again.
        const platform::Settings stored(disk.path());
        EXPECT_FALSE(stored.Has(Basket::Setting)) << "there was no room for it";
        EXPECT_EQ(stored.GetString("Email"), Customer().email) << "what was stored is whole";
    }

    // With room again, the basket kept in memory has to reach the disk before the restarted app
    // reads it. The total of 242,50 is the 210,00 from before and 32,50 for the ayran.
    disk.Free();
    phone.Restart();
    EXPECT_TRUE(Firebase().isFullComplete());
    phone.Tap("Sepete dön");
    phone.WaitFor("242,50₺");
}

TEST(DamagedData, SettingsThatCannotBeStoredAreSaidOnceAMessageThatTookTheirPlaceHasGone) {
    AtAMenuOnASmallDisk at;
    SmallDisk& disk = at.disk;
    AppPhone& phone = at.phone;

    disk.Fill();
    AddFood(phone, "Adana Dürüm");
    phone.Step();
    // Another message, such as a reply brings, comes over it before anyone could read it.
    ShowToast("Siparişiniz yola çıktı.");
    phone.Step();
    phone.WaitFor("Siparişiniz yola çıktı.");
    // The first toast was covered before it could be read, so it does not count as said and has to
    // come back once the other message has gone.
    phone.WaitForText("SETTINGS_UNSAVED");
}
