#include "app_support/basket_steps.h"
#include "app_support/menu_steps.h"
#include "codec/whole_file.h"
#include "gateway/caches.h"
#include "platform/files.h"
#include "platform/settings.h"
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
    phone.Wait(1);
    return phone.Screenshot("damaged_data");
}

} // namespace

TEST(DamagedData, ADamagedCacheIndexOrPictureIsMadeGood) {
    AppPhone phone;
    phone.SignIn();
    const QImage whole = Home(phone);
    const QDir folder(phone.machine.profile.persistentDataPath);

    const std::function<QByteArray(const QByteArray&)> damages[] = {
        [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); },
        [](const QByteArray& bytes) { return QByteArray(bytes.size(), 0); },
        [](const QByteArray&) { return QByteArray(R"({"all": [{"name": 7}, null]})"); },
    };
    for (const QString pattern : {Caches::FileName, "Images_*"}) {
        for (const auto& damage : damages) {
            phone.Close();
            const QFileInfoList files = folder.entryInfoList({pattern});
            ASSERT_FALSE(files.isEmpty());
            for (const QFileInfo& file : files)
                platform::ReplaceFile(file.filePath(), damage(platform::ReadFile(file.filePath()).value()));
            EXPECT_TRUE(Home(phone) == whole) << qPrintable(pattern) << ", damage " << &damage - damages;
        }
    }
}

TEST(DamagedData, SettingsThatCanBeReadFromNeitherCopyAreSetAsideAndSaidSoOnce) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");
    AddFood(phone, "Yayık Ayranı");
    phone.Close();
    const QDir folder(phone.machine.profile.persistentDataPath);
    for (const QString name : {platform::Settings::FileName, platform::Settings::LastGoodFileName})
        platform::ReplaceFile(folder.filePath(name), "{\"Email\": \"ayse@exa");

    const CapturedLog log;
    phone.Open();
    phone.WaitForText("SETTINGS_LOST");
    phone.Wait(0.5);
    phone.Screenshot("settings_lost");
    EXPECT_TRUE(Firebase().firebaseUser.value().isAnonymous);
    EXPECT_FALSE(phone.Sees("Sepete dön"));
    EXPECT_EQ(folder.entryList({"settings.damaged-*"}).size(), 2);
    EXPECT_TRUE(log.text().contains(folder.filePath("settings.damaged-")));
    for (const QString& text : phone.VisibleTexts())
        EXPECT_FALSE(text.contains('/')) << qPrintable(text);

    phone.Restart();
    phone.Wait(2);
    EXPECT_FALSE(phone.Sees(AppStrings::Get("SETTINGS_LOST"))) << "what is set aside is not lost again";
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
        ASSERT_TRUE(CutShortAt(4, [&] { (void)codec::ReplaceWholeFile(path, QByteArray(64, 'x')); }));
    }
    platform::ReplaceFile(folder.filePath("notes.txt.AbC123"), "not the app's");
    const auto leftovers = [&] { return folder.entryList({"*.??????"}, QDir::Files | QDir::Hidden); };
    ASSERT_EQ(leftovers().size(), 5) << qPrintable(leftovers().join(", "));

    phone.Open();
    EXPECT_EQ(leftovers(), QStringList{"notes.txt.AbC123"});
    EXPECT_TRUE(Firebase().isFullComplete());
}

TEST(DamagedData, TheAppGoesOnWhenItsFolderCanNoLongerBeWritten) {
    AppPhone phone;
    phone.SignIn();
    phone.Open();
    const CapturedLog log;
    const QString folder = phone.machine.profile.persistentDataPath;
    ASSERT_TRUE(QDir(folder).removeRecursively() && platform::ReplaceFile(folder, "a plain file"));

    phone.Tap("Közbaşı");
    AddFood(phone, "Adana Dürüm");
    Checkout(phone);
    SendOrder(phone);
    EXPECT_TRUE(Root().user->currentOrder());
    EXPECT_TRUE(log.text().contains("Cannot write " + folder));

    phone.Restart();
    phone.WaitFor("İSTANBUL");
}

TEST(DamagedData, WhatAFullDiskRefusesIsKeptForTheRunAndStoredOnceThereIsRoom) {
    SmallDisk disk(16 * 1024 * 1024);
    AppPhone phone;
    phone.machine.profile.persistentDataPath = disk.path();
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");

    disk.Fill();
    AddFood(phone, "Adana Dürüm", {"Kaşar"});
    phone.WaitFor("210,00₺");
    phone.WaitForText("SETTINGS_UNSAVED");
    phone.Wait(0.5);
    phone.Screenshot("settings_unsaved");
    phone.Wait(6);
    AddFood(phone, "Yayık Ayranı");
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees(AppStrings::Get("SETTINGS_UNSAVED"))) << "it is said once";
    EXPECT_FALSE(Scene::Current().mayClose()) << "a close is held up once";
    phone.WaitForText("SETTINGS_UNSAVED_CLOSE");
    EXPECT_TRUE(Scene::Current().mayClose());
    {
        const platform::Settings stored(disk.path());
        EXPECT_FALSE(stored.Has(Basket::Setting)) << "there was no room for it";
        EXPECT_EQ(stored.GetString("Email"), Customer().email) << "what was stored is whole";
    }

    disk.Free();
    phone.Restart();
    EXPECT_TRUE(Firebase().isFullComplete());
    phone.Tap("Sepete dön");
    phone.WaitFor("242,50₺");
}

TEST(DamagedData, SettingsThatCannotBeStoredAreSaidOnceAMessageThatTookTheirPlaceHasGone) {
    SmallDisk disk(16 * 1024 * 1024);
    AppPhone phone;
    phone.machine.profile.persistentDataPath = disk.path();
    phone.SignIn();
    phone.Open();
    OpenMenu(phone, "Közbaşı Dürüm Evi");

    disk.Fill();
    AddFood(phone, "Adana Dürüm");
    phone.Step();
    // Another message, such as a reply brings, comes over it before anyone could read it.
    ShowToast("Siparişiniz yola çıktı.");
    phone.Step();
    phone.WaitFor("Siparişiniz yola çıktı.");
    phone.WaitForText("SETTINGS_UNSAVED");
}
