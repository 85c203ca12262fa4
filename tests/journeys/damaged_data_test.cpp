#include "app_support/basket_steps.h"
#include "gateway/caches.h"
#include "platform/files.h"
#include "support/captured_log.h"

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
