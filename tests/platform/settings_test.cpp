/*
 * Exercises stored settings through restarts, damage, unreadable files, full disks and interrupted
 * writes. A restart is played by opening a second Settings on the same folder. Two files matter:
 * the main one and a last good copy, which takes over when the main one is damaged. Content that
 * can be read but not parsed is set aside under a numbered name, as is a folder or a file with
 * refused permissions, while a read that may succeed later leaves both files untouched. Changes
 * that could not be stored stay in memory and are written by a later Flush or when the object is
 * destroyed.
 */
#include "platform/files.h"
#include "platform/settings.h"
#include "support/cut_short.h"
#include "support/printers.h"
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

TEST(Settings, SurviveARestartInAnOwnerOnlyFile) {
    const QTemporaryDir folder;
    Settings first(folder.path());
    first.SetString("Email", "ayşe@ornek.com");
    first.SetInt("Version", 123);
    first.SetInt("Gone", 1);
    first.Delete("Gone");

    // The first object is still alive, so these values must have been written by the setters and
    // not by its destructor.
    const Settings second(folder.path());
    EXPECT_EQ(second.GetString("Email"), "ayşe@ornek.com");
    EXPECT_EQ(second.GetInt("Version", -1), 123);
    EXPECT_FALSE(second.Has("Gone"));
    // Text that is no number gives the fallback.
    EXPECT_EQ(second.GetInt("Email", -1), -1);
    EXPECT_FALSE(QFile::permissions(folder.filePath(Settings::FileName)) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Settings, ADamagedFileIsSetAsideAndTheyStartFromTheLastGoodCopy) {
    const QTemporaryDir folder;
    const QDir files(folder.path());
    Settings(folder.path()).SetString("Email", "ayse@ornek.com");

    // Each start finds the file damaged again; the newest few of the damaged files stay.
    for (int start = 1; start <= Settings::DamagedFilesKept + 2; ++start) {
        // The JSON breaks off in the middle of a string, and the number tells which start met it,
        // so the files set aside can be told apart.
        ReplaceFile(files.filePath(Settings::FileName), "{\"Email\": \"ay" + QByteArray::number(start));
        const Settings settings(folder.path());
        EXPECT_EQ(settings.GetString("Email"), "ayse@ornek.com") << start;
        EXPECT_FALSE(settings.wereLost());
    }
    // Five are kept, so seven starts leave numbers 3 to 7; 1 and 2 have been dropped.
    const QStringList aside = files.entryList({"settings.damaged-*"}, QDir::Files, QDir::Name);
    EXPECT_EQ(aside.size(), Settings::DamagedFilesKept);
    EXPECT_EQ(ReadFile(files.filePath("settings.damaged-7.json")), "{\"Email\": \"ay7");
    EXPECT_FALSE(aside.contains("settings.damaged-2.json"));
    EXPECT_EQ(Settings(folder.path()).GetString("Email"), "ayse@ornek.com") << "the file is whole again";

    // With the last good copy damaged as well, there is nothing left to recover from.
    for (const QString name : {Settings::FileName, Settings::LastGoodFileName})
        ReplaceFile(files.filePath(name), QByteArray(3, '\0'));
    {
        const Settings lost(folder.path());
        EXPECT_FALSE(lost.Has("Email")) << "with both damaged they start empty";
        EXPECT_TRUE(lost.wereLost());
    }
    // The two new ones take numbers 8 and 9, which pushes out 3 and 4. Neither settings file
    // remains under its own name.
    EXPECT_EQ(files.entryList(QDir::Files),
              QStringList({"settings.damaged-5.json", "settings.damaged-6.json", "settings.damaged-7.json",
                           "settings.damaged-8.json", "settings.damaged-9.json"}))
        << "both are set aside, before a change writes over them";
    EXPECT_FALSE(Settings(folder.path()).wereLost()) << "the next start finds nothing stored";

    // The main file is absent here, so a broken copy is the one sign that something had been
    // stored.
    ReplaceFile(files.filePath(Settings::LastGoodFileName), "{");
    EXPECT_TRUE(Settings(folder.path()).wereLost()) << "a damaged last good copy alone";
    EXPECT_FALSE(Settings(QTemporaryDir().path()).wereLost()) << "nothing stored yet";
}

TEST(Settings, AFolderThatHoldsADamagedFilesNameKeepsItAndTheNextGoesBeyond) {
    const QTemporaryDir folder;
    const QDir files(folder.path());
    // A folder already takes number 1, so the first damaged file must get 2 and the second 3,
    // without replacing it.
    ASSERT_TRUE(files.mkdir("settings.damaged-1.json"));
    for (const QByteArray damaged : {"{\"Email\": \"ay", "{\"Email\": \"ays"}) {
        ReplaceFile(files.filePath(Settings::FileName), damaged);
        // Opening is enough to set the damaged file aside; no change is made.
        const Settings settings(folder.path());
    }
    EXPECT_EQ(ReadFile(files.filePath("settings.damaged-2.json")), "{\"Email\": \"ay");
    EXPECT_EQ(ReadFile(files.filePath("settings.damaged-3.json")), "{\"Email\": \"ays");
}

TEST(Settings, AFolderInAFilesPlaceIsSetAsideOnceAndTheyGoOnBeingWritten) {
    // A folder in the place of the file alone, and of both: then they start empty.
    for (const bool isBoth : {false, true}) {
        SCOPED_TRACE(isBoth ? "both" : "the file alone");
        const QTemporaryDir folder;
        const QDir files(folder.path());
        Settings(folder.path()).SetString("Email", "ayse@ornek.com");
        for (const QString name : {Settings::FileName, Settings::LastGoodFileName}) {
            if (name == Settings::LastGoodFileName && !isBoth)
                continue;
            ASSERT_TRUE(QFile::remove(files.filePath(name)));
            // The inner folder keeps this one from being empty, so it cannot simply be removed and
            // has to be moved with its content.
            ASSERT_TRUE(files.mkpath(name + "/inside"));
        }
        {
            Settings settings(folder.path());
            // Checked with ASSERT because the lines below dereference it.
            ASSERT_TRUE(settings.unreadable());
            EXPECT_EQ(settings.unreadable()->path, files.filePath(Settings::FileName));
            EXPECT_EQ(settings.unreadable()->cause, std::errc::is_a_directory);
            EXPECT_EQ(settings.unreadable()->setAsideAs, files.filePath("settings.damaged-1.json"));
            EXPECT_TRUE(QDir(files.filePath("settings.damaged-1.json/inside")).exists()) << "whatever it holds";
            EXPECT_EQ(settings.GetString("Email"), isBoth ? "" : "ayse@ornek.com");
            EXPECT_EQ(settings.wereLost(), isBoth);
            // Once the folder has been moved away its name is free, so the write succeeds in the
            // same run.
            settings.SetInt("Version", 7);
            EXPECT_TRUE(settings.isSaved());
        }
        const Settings later(folder.path());
        EXPECT_FALSE(later.unreadable()) << "told once";
        EXPECT_EQ(later.GetInt("Version"), 7);
    }
}

// The settings are opened in a child process, because a process that gives up the superuser's
// rights cannot take them back. The parent then looks at what the child left in the folder.
TEST(SettingsDeathTest, AFileThatMayNotBeReadIsSetAsideAsAFolderIsOrElseHoldsThem) {
    // Refused permissions hold only for others than the superuser, so the settings are read as nobody: in a folder
    // where the file can be moved, and in one where it cannot.
    for (const bool isMovable : {true, false}) {
        SCOPED_TRACE(isMovable ? "movable" : "fixed");
        const QTemporaryDir folder;
        const QDir files(folder.path());
        Settings(folder.path()).SetString("Email", "ayse@ornek.com");
        // Qt gives each class of user one hex digit, hence 0x and not octal. 7 lets everyone
        // rename files in the folder; 5 lets them list and enter it but change nothing.
        const auto everyone = QFile::Permissions(isMovable ? 0x7777 : 0x5555);
        ASSERT_TRUE(QFile::setPermissions(folder.path(), everyone));
        const auto readAsNobody = [&] {
            constexpr uid_t Nobody = 65534;
            // The group goes first: once the user is no longer root, setgid would be refused.
            // Status 2 keeps a failed switch apart from a failed check.
            if (getuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
                std::_Exit(2);
            Settings settings(folder.path());
            settings.SetInt("Version", 7);
            const auto& unreadable = settings.unreadable();
            const QString aside = isMovable ? files.filePath("settings.damaged-1.json") : QString();
            // In the fixed folder the file cannot be moved, so the new name stays empty and the
            // change remains unsaved.
            const bool isTold = unreadable && unreadable->cause == std::errc::permission_denied &&
                                unreadable->setAsideAs == aside && settings.isSaved() == isMovable;
            // Ends the child without running destructors, so the temporary folder is still there
            // for the parent's check.
            std::_Exit(isTold ? 0 : 1);
        };
        ASSERT_EXIT(readAsNobody(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(QFile::exists(files.filePath("settings.damaged-1.json")), isMovable) << "kept whole";
    }
}

TEST(Settings, KeepWhyTheLatestChangeWasNotStored) {
    const QTemporaryDir folder;
    const QDir files(folder.path());
    Settings settings(folder.path());
    settings.SetInt("Version", 1);
    ASSERT_TRUE(QFile::remove(files.filePath(Settings::LastGoodFileName)));
    // A folder under the copy's name makes that write fail while the main file's path stays
    // usable, so the fault must name the copy.
    ASSERT_TRUE(files.mkdir(Settings::LastGoodFileName));
    settings.SetInt("Version", 2);
    EXPECT_FALSE(settings.isSaved());
    EXPECT_EQ(settings.fault().path, files.filePath(Settings::LastGoodFileName));
    EXPECT_EQ(settings.fault().cause, std::errc::is_a_directory);

    ASSERT_TRUE(files.rmdir(Settings::LastGoodFileName));
    // With the obstacle gone, a retry stores the pending value without a new change.
    EXPECT_TRUE(settings.Flush());
    // A file that cannot be opened now holds them, and is the cause.
    ASSERT_TRUE(QFile::remove(files.filePath(Settings::FileName)));
    // The link points to itself, so opening it fails with too many link levels, for any user.
    ASSERT_TRUE(QFile::link(Settings::FileName, files.filePath(Settings::FileName)));
    Settings held(folder.path());
    held.SetInt("Version", 3);
    EXPECT_EQ(held.fault().path, files.filePath(Settings::FileName));
    EXPECT_EQ(held.fault().cause, std::errc::too_many_symbolic_link_levels);
    // Unlike a folder or refused permissions, this failure is treated as passing, so nothing is
    // set aside.
    EXPECT_FALSE(held.unreadable()) << "it may pass";
}

TEST(Settings, AReadThatFailsIsNoDamageAndNeitherFileIsWrittenUntilOneSucceeds) {
    // An open that fails, as with no descriptor to spare, and a read that fails, as on a bad disk.
    for (const QString unreadable : {"settings.json", "/proc/self/mem"}) {
        SCOPED_TRACE(unreadable.toStdString());
        const QTemporaryDir folder;
        const QDir files(folder.path());
        {
            Settings stored(folder.path());
            stored.SetString("Email", "ayse@ornek.com");
            stored.SetInt("Version", 123);
        }
        // Kept to compare byte by byte later, which would reveal even a rewrite with equal values.
        const QByteArray whole = ReadFile(files.filePath(Settings::FileName)).value();
        for (const QString name : {Settings::FileName, Settings::LastGoodFileName}) {
            ASSERT_TRUE(QFile::rename(files.filePath(name), files.filePath(name + ".kept")));
            ASSERT_TRUE(QFile::link(unreadable, files.filePath(name)));
        }
        // Held in an optional so that the test can choose when the object is destroyed.
        std::optional<Settings> settings(std::in_place, folder.path());
        // One value set and one deleted: both kinds of change must be remembered until the stored
        // values can be read.
        settings->SetString("Basket", "[1]");
        settings->Delete("Version");
        EXPECT_FALSE(settings->wereLost());
        EXPECT_FALSE(settings->isSaved());
        // The System filter also lists broken links, which would otherwise escape this check.
        EXPECT_EQ(files.entryList({"settings.damaged-*"}, QDir::AllEntries | QDir::System), QStringList())
            << "nothing is set aside";

        // Once the files can be read, the changes of the run are laid over what they hold.
        for (const QString name : {Settings::FileName, Settings::LastGoodFileName}) {
            // A write that replaces the file by renaming would have put a regular file where the
            // link is.
            EXPECT_TRUE(QFileInfo(files.filePath(name)).isSymLink()) << "nor written over";
            ASSERT_TRUE(QFile::remove(files.filePath(name)));
            ASSERT_TRUE(QFile::rename(files.filePath(name + ".kept"), files.filePath(name)));
            EXPECT_EQ(ReadFile(files.filePath(name)), whole);
        }
        // Flush now reads the files and applies the run's changes: Email comes from disk, Basket
        // is added and Version is removed.
        EXPECT_TRUE(settings->Flush());
        EXPECT_EQ(settings->GetString("Email"), "ayse@ornek.com");
        settings.reset();
        const Settings later(folder.path());
        EXPECT_EQ(later.GetString("Email"), "ayse@ornek.com");
        EXPECT_EQ(later.GetString("Basket"), "[1]");
        EXPECT_FALSE(later.Has("Version"));
    }
}

// A refused change has to be visible in the running app at once, leave the stored value intact,
// and reach the disk later without being made again.
TEST(Settings, ThoseThatAFullDiskRefusesAreWrittenWhenThereIsRoom) {
    SmallDisk disk(256 * 1024);
    auto settings = std::make_unique<Settings>(disk.path());
    settings->SetString("Email", "ayse@ornek.com");
    settings->SetString("Basket", "[1]");

    disk.Fill();
    settings->SetString("Basket", "[1, 2]");
    EXPECT_FALSE(settings->isSaved());
    EXPECT_EQ(settings->fault().cause, std::errc::no_space_on_device);
    EXPECT_EQ(settings->GetString("Basket"), "[1, 2]");
    // A second object reads from disk and still sees the older basket, while the first already
    // shows the newer one.
    EXPECT_EQ(Settings(disk.path()).GetString("Basket"), "[1]") << "what was stored stays whole";

    disk.Free();
    // No setter or Flush is called after room is made, so destroying the object must do the write.
    settings.reset();
    const Settings later(disk.path());
    EXPECT_EQ(later.GetString("Email"), "ayse@ornek.com");
    EXPECT_EQ(later.GetString("Basket"), "[1, 2]");
}

TEST(Settings, AWriteCutShortAtAnyByteLeavesTheOldOrTheNew) {
    const QTemporaryDir folder;
    const QString older = R"({"basketItems": [{"code": "adana", "count": 1}]})";
    const QString newer = R"({"basketItems": [{"code": "adana", "count": 2}, {"code": "ayran", "count": 1}]})";
    {
        Settings settings(folder.path());
        settings.SetString("Email", "ayse@ornek.com");
        settings.SetString("Basket", older);
    }
    bool isCut = true;
    // The allowance grows by one byte until the write gets through. Each cut leaves the older
    // basket, so every round starts from the same state, and the last round expects the newer one.
    for (qint64 bytes = 0; isCut; ++bytes) {
        isCut = CutShortAt(bytes, [&] { Settings(folder.path()).SetString("Basket", newer); });
        const Settings settings(folder.path());
        ASSERT_EQ(settings.GetString("Basket"), isCut ? older : newer) << "cut at byte " << bytes;
        ASSERT_EQ(settings.GetString("Email"), "ayse@ornek.com");
        // Two files means the settings and their last good copy, with no temporary file beside
        // them.
        ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "what the cut left is gone; at " << bytes;
    }
}

TEST(Settings, HoldForTheRunWhenTheyCannotBeWritten) {
    // /dev/null is not a folder, so nothing can be created below it, even by the superuser.
    Settings settings("/dev/null/nowhere");
    settings.SetInt("Version", 7);
    EXPECT_EQ(settings.GetInt("Version"), 7);
}
