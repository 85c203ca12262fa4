/*
 * Checks that a data folder has one holder at a time, and that the hold ends with its holder, even
 * one that was killed. A second holder is refused by an exception, whereas a folder that cannot be
 * written still gives an object, whose fault() tells the cause.
 */
#include "app/phone_folder.h"
#include "support/small_disk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

void ExpectRefusal(const QString& dataFolder, const char* words) {
    EXPECT_THAT([&] { PhoneFolder{dataFolder}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words)));
}

} // namespace

TEST(PhoneFolderTest, IsHeldByOneRunAtATime) {
    const QTemporaryDir data;
    {
        const PhoneFolder first(data.path());
        ExpectRefusal(data.path(), "already running");
        ExpectRefusal(data.path(), "already running"); // the refused run has left the lock alone
    }
    // The first holder went at the end of the block above, so the folder can be taken again.
    EXPECT_NO_THROW(PhoneFolder{data.path()});
}

TEST(PhoneFolderTest, TellsWhyItCannotBeUsed) {
    SmallDisk disk(256 * 1024);
    disk.Fill();
    const struct {
        QString dataFolder;
        local_backend::DataFault::Cause cause;
    } cases[] = {
        {"/dev/null/data", local_backend::DataFault::Cause::Unusable},
        {disk.path(), local_backend::DataFault::Cause::DiskFull},
    };
    for (const auto& [dataFolder, cause] : cases) {
        const PhoneFolder folder(dataFolder);
        ASSERT_TRUE(folder.fault()) << qPrintable(dataFolder);
        EXPECT_EQ(folder.fault()->cause, cause) << qPrintable(dataFolder);
    }
    // The same path works once there is room, so the fault came from the full disk alone.
    disk.Free();
    EXPECT_FALSE(PhoneFolder(disk.path()).fault());
}

TEST(PhoneFolderDeathTest, IsFreeAgainAfterARunThatWasKilled) {
    const QTemporaryDir data;
    const auto crash = [&] {
        const PhoneFolder held(data.path());
        // Ends the child process of ASSERT_EXIT without running destructors, so `held` never gets
        // to release the folder.
        std::_Exit(0);
    };
    ASSERT_EXIT(crash(), testing::ExitedWithCode(0), "");
    // The lock file is still there, so its mere presence must not count as a hold.
    ASSERT_TRUE(QFile::exists(data.filePath("phone.lock")));
    EXPECT_NO_THROW(PhoneFolder{data.path()});
}
