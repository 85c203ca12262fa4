#include "app/backend_fault.h"
#include "app_support/app_phone.h"
#include "local_backend/demo/demo_catalogue.h"
#include "local_backend/server/server.h"
#include "model/saved_login.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/settings.h"
#include "support/small_disk.h"
#include "window/desktop.h"
#include "window/garbling_relay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

namespace {

using Cause = local_backend::DataFault::Cause;

/// Less than the demo catalogue takes.
constexpr qint64 TooLittleRoom = 2 * 1024 * 1024;

/// Whether all but a thousandth of the pixels are much the same.
bool LookAlike(const QImage& a, const QImage& b) {
    constexpr int Tolerance = 48;
    if (a.size() != b.size())
        return false;
    int unlike = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            unlike += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > Tolerance;
    return unlike < a.width() * a.height() / 1000;
}

/// Every file below the folder, by its path there.
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        contents[QDir(folder).relativeFilePath(file.next())] =
            platform::ReadFile(file.filePath()).value_or("unreadable");
    return contents;
}

/// The headless phone walks ahead. It tells where to click, and what the window must then show.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const AppSetup& setup = {.hasDemoCatalogue = true}) : phone(setup) {}

    /// `Match`, once the phone takes input.
    void Follow(const QString& name, std::optional<QPoint> click = {}) {
        phone.WaitUntilIdle();
        Match(name, click);
    }

    /// The window comes to look as the phone does a second later. A click is made again while the old screen stays, as
    /// the app ignores those that come while it is busy.
    void Match(const QString& name, std::optional<QPoint> click = {}) {
        phone.Wait(1);
        const QImage before = std::exchange(expected, phone.Screenshot("window_" + name));
        ASSERT_FALSE(LookAlike(before, expected));
        AwaitExpected(name, before, click);
    }

    /// The window comes to look as `expected`, clicked again while it looks as `before`. What it showed is saved beside
    /// the phone's screenshot, as window_<name>-seen.png.
    void AwaitExpected(const QString& name, const QImage& before = {}, std::optional<QPoint> click = {}) {
        for (const QDeadlineTimer deadline(Desktop::PatienceMillis); !deadline.hasExpired(); QThread::msleep(400)) {
            const QImage seen = desktop.Look();
            if (LookAlike(seen, expected)) {
                seen.save(QDir(TAVRIN_SCREENS_FOLDER).filePath("window_" + name + "-seen.png"));
                return;
            }
            if (click && LookAlike(seen, before))
                desktop.Click(*click);
        }
        desktop.Look().save(TAVRIN_PROGRAM "-seen.png");
        FAIL() << "The window never showed the " << name.toStdString() << "; see " TAVRIN_PROGRAM "-seen.png";
    }

    void Click(const QString& label, const QString& nextScreen) {
        const Vector2 place = phone.Locate(label);
        const float scale = float(expected.width()) / phone.scene().canvas().rect.size().x;
        phone.TapAt(place);
        phone.Wait(1);
        Follow(nextScreen, QPoint(int(place.x * scale), expected.height() - int(place.y * scale)));
    }

    /// The program on `data` stays on its splash, where it says why as the phone does, and leaves every file alone.
    /// The terminal says it too, with the details.
    void ExpectFault(const QString& data, const std::function<QString()>& notice, bool isBackends,
                     const QString& line) {
        const QMap<QString, QByteArray> before = Contents(data);
        QProcess tavrin;
        tavrin.setProgram(TAVRIN_PROGRAM);
        tavrin.setArguments({"--data", data});
        desktop.Start(tavrin, "Tavrin");

        if (isBackends) {
            phone.backend.Inject(".*", Mishap::Fail(503));
            phone.backendFault = notice;
        } else {
            phone.folderFault = notice;
        }
        phone.Launch();
        phone.WaitFor(notice());
        ASSERT_NO_FATAL_FAILURE(Match("fault"));

        desktop.CloseWindow();
        ASSERT_TRUE(tavrin.waitForFinished(Desktop::PatienceMillis));
        EXPECT_EQ(tavrin.exitCode(), 0);
        const QString said = tavrin.readAllStandardError();
        EXPECT_TRUE(said.contains(line)) << qPrintable(said);
        const QMap<QString, QByteArray> after = Contents(data);
        for (auto file = before.begin(); file != before.end(); ++file)
            EXPECT_EQ(after.value(file.key()), file.value()) << qPrintable(file.key());
    }

    /// From the home of a signed-in user, to the neighbourhoods of Kadıköy for a new address.
    void OpenNeighbourhoods() {
        phone.Open();
        ASSERT_NO_FATAL_FAILURE(Follow("home"));
        ASSERT_NO_FATAL_FAILURE(Click("AddressButton", "addresses"));
        ASSERT_NO_FATAL_FAILURE(Click("Adres ekle", "cities"));
        ASSERT_NO_FATAL_FAILURE(Click("İSTANBUL", "districts"));
        ASSERT_NO_FATAL_FAILURE(Click("Kadıköy", "neighbourhoods"));
    }

    /// Closes the window, as a person does, and the program ends well.
    void CloseCleanly(QProcess& tavrin) {
        desktop.CloseWindow();
        ASSERT_TRUE(tavrin.waitForFinished(Desktop::PatienceMillis));
        EXPECT_EQ(tavrin.exitCode(), 0);
    }

    /// The program in `programFolder` and the phone in `headlessFolder` each keep the same signed-in user, the program
    /// for its own machine.
    void SignInBoth(const QString& programFolder, const QString& headlessFolder) {
        ASSERT_TRUE(QDir().mkpath(programFolder) && QDir().mkpath(headlessFolder));
        const platform::DeviceProfile headless = phone.machine.profile;
        phone.machine.profile = platform::DesktopProfile(programFolder);
        userCode = phone.SignIn();
        phone.machine.profile = headless;
        phone.machine.profile.persistentDataPath = headlessFolder;
        const auto stored = phone.machine.Boot();
        SavedLogin{Customer().email, Customer().password}.Save(*stored);
        stored->settings.SetInt("Info_Rewards", 1);
    }

    void ExpectFaultNamed(const QString& data, local_backend::DataFault::Cause cause) {
        const QString folder = QFileInfo(data + "/backend").absoluteFilePath();
        const local_backend::DataFault fault(cause, {});
        ExpectFault(
            data, [=] { return FaultNotice(fault, folder); }, true,
            "tavrin: " + FaultLine(fault, folder).section(" (", 0, 0));
    }

    AppPhone phone;
    Desktop desktop;
    QImage expected;
    QString userCode; ///< of the user whom `SignInBoth` signed in
};

/// The program's backend keeps its data on a small disk, which the headless phone's backend shares, with the small
/// catalogue: the demo's would leave its journal room enough for a write on the full disk.
struct SmallBackendDisk {
    SmallDisk disk{16 * 1024 * 1024};
    QTemporaryDir data;
};

class SmallBackendDiskTest : public SmallBackendDisk, public WindowTest {
protected:
    SmallBackendDiskTest() : WindowTest({.backendFolder = disk.path()}) {}
};

TEST_F(SmallBackendDiskTest, ANeighbourhoodThatTheBackendCannotStoreIsNotSwitchedToAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(SignInBoth(data.filePath("phone"), data.filePath("headless")));
    ASSERT_TRUE(QFile::link(disk.path(), data.filePath("backend")));
    QProcess tavrin;
    tavrin.setProgram(TAVRIN_PROGRAM);
    tavrin.setArguments({"--data", data.path()});
    desktop.Start(tavrin, "Tavrin");

    ASSERT_NO_FATAL_FAILURE(OpenNeighbourhoods());
    disk.Fill();
    ASSERT_NO_FATAL_FAILURE(Click("Göztepe", "address_not_saved"));
    EXPECT_TRUE(phone.Sees(AppStrings::Get("ADDRESS_NOT_SAVED")));
    EXPECT_EQ(Root().user->activeAddressCode, HomeAddress().code);

    desktop.CloseWindow();
    ASSERT_TRUE(tavrin.waitForFinished(Desktop::PatienceMillis));
    disk.Free();
    phone.Restart();
    EXPECT_EQ(Root().user->activeAddressCode, HomeAddress().code) << "after a restart too";
}

/// The program reaches its backend through a relay that can garble replies; the phone's backend shares the data.
struct RelayedBackend {
    QTemporaryDir data;
    QString folder = data.filePath("backend");
};

class RelayedBackendTest : public RelayedBackend, public WindowTest {
protected:
    RelayedBackendTest() : WindowTest({.hasDemoCatalogue = true, .backendFolder = folder}) {}
};

TEST_F(RelayedBackendTest, AnAddressWhoseReplyIsGarbledIsReadBackAndToldAsItIs) {
    ASSERT_NO_FATAL_FAILURE(SignInBoth(data.filePath("program/phone"), data.filePath("headless")));
    const local_backend::Server server({.dataFolder = folder, .passwordRounds = 1});
    // Each stage garbles the reply to the address's write, and in the first the reading back too.
    std::atomic<int> commits = 0, readings = 0;
    const QByteArray user = "/documents/users/" + userCode.toUtf8() + '"';
    const GarblingRelay relay(server.origin(), [&](const QByteArray& target, const QByteArray& body) {
        if (target.endsWith(":commit") && body.contains("activeAddressCode"))
            return commits-- > 0;
        return target.endsWith(":batchGet") && body.contains(user) && readings-- > 0;
    });
    codec::Json relayed = server.settingsFile();
    relayed["origin"] = relay.origin().toStdString();
    ASSERT_TRUE(platform::ReplaceFile(data.filePath("relayed.json"), codec::WriteJson(relayed)));
    QProcess tavrin;
    tavrin.setProgram(TAVRIN_PROGRAM);
    tavrin.setArguments({"--data", data.filePath("program"), "--backend", data.filePath("relayed.json")});
    desktop.Start(tavrin, "Tavrin");

    ASSERT_NO_FATAL_FAILURE(OpenNeighbourhoods());
    commits = readings = 1;
    phone.backend.Inject("commit users", Mishap::Garble(), 1);
    phone.backend.Inject("get users/[^/]+$", Mishap::Garble(), 1);
    ASSERT_NO_FATAL_FAILURE(Click("Göztepe", "address_unknown"));
    EXPECT_TRUE(phone.Sees(AppStrings::Get("ADDRESS_UNKNOWN")));
    phone.WaitForNo(AppStrings::Get("ADDRESS_UNKNOWN"));
    ASSERT_NO_FATAL_FAILURE(Follow("neighbourhoods_again"));

    commits = 1;
    phone.backend.Inject("commit users", Mishap::Garble(), 1);
    ASSERT_NO_FATAL_FAILURE(Click("Göztepe", "address_stored"));
    EXPECT_FALSE(phone.Sees(AppStrings::Get("ADDRESS_NOT_SAVED")));
    EXPECT_NE(Root().user->activeAddressCode, HomeAddress().code);

    ASSERT_NO_FATAL_FAILURE(CloseCleanly(tavrin));
}

TEST_F(WindowTest, SettingsFilesThatAreFoldersAreSetAsideAndSaidSoInTheWindow) {
    // The phone goes first in the very folder that the program then finds as it was.
    const QTemporaryDir data;
    const QString folder = data.filePath("phone");
    const auto lay = [&] {
        ASSERT_TRUE(QDir(folder).removeRecursively());
        for (const QString name : {platform::Settings::FileName, platform::Settings::LastGoodFileName})
            ASSERT_TRUE(QDir().mkpath(folder + '/' + name + "/inside"));
    };
    ASSERT_NO_FATAL_FAILURE(lay());
    phone.machine.profile.persistentDataPath = folder;
    phone.Launch();
    phone.WaitUntil(ViewController::IsReady, "the app to start"); // and to read its strings
    phone.WaitFor(AppStrings::Get("SETTINGS_FOLDER_ASIDE").replace('%', folder + "/settings.damaged-1.json"));
    phone.Wait(1);
    expected = phone.Screenshot("window_settings_folders");
    phone.Close();

    ASSERT_NO_FATAL_FAILURE(lay());
    QProcess tavrin;
    tavrin.setProgram(TAVRIN_PROGRAM);
    tavrin.setArguments({"--data", data.path()});
    desktop.Start(tavrin, "Tavrin");
    ASSERT_NO_FATAL_FAILURE(AwaitExpected("settings_folders"));
    ASSERT_NO_FATAL_FAILURE(CloseCleanly(tavrin));
    EXPECT_TRUE(QFileInfo(folder + "/settings.damaged-1.json/inside").isDir());
    EXPECT_FALSE(QFileInfo(folder + '/' + platform::Settings::FileName).isDir());
}

TEST_F(WindowTest, TheRealProgramIsClickedThroughToAMenuAndExitsCleanly) {
    const QTemporaryDir data;
    QProcess tavrin;
    tavrin.setProgram(TAVRIN_PROGRAM);
    tavrin.setArguments({"--data", data.path()});
    tavrin.setProcessChannelMode(QProcess::ForwardedChannels);
    desktop.Start(tavrin, "Tavrin");

    phone.Open();
    ASSERT_NO_FATAL_FAILURE(Follow("cities"));
    ASSERT_NO_FATAL_FAILURE(Click("İSTANBUL", "districts"));
    ASSERT_NO_FATAL_FAILURE(Click("Kadıköy", "neighbourhoods"));
    ASSERT_NO_FATAL_FAILURE(Click("Caferağa", "restaurants"));
    ASSERT_NO_FATAL_FAILURE(Click("Közbaşı", "menu"));

    desktop.CloseWindow();
    ASSERT_TRUE(tavrin.waitForFinished(Desktop::PatienceMillis));
    EXPECT_EQ(tavrin.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavrin.exitCode(), 0);
}

TEST_F(WindowTest, TheWindowSaysThatTheStoredDataIsDamagedAndDeletesNothing) {
    const QTemporaryDir data;
    const QString database = data.filePath("backend/backend.sqlite");
    local_backend::Backend({.dataFolder = data.filePath("backend"), .passwordRounds = 1})
        .LayIn(SmallCatalogue(phone.machine.clock.epochMillis()));
    QByteArray bytes = platform::ReadFile(database).value();
    constexpr qsizetype PageSize = 4096;
    platform::ReplaceFile(database, bytes.replace(PageSize, PageSize, QByteArray(PageSize, '\xff')));
    ExpectFaultNamed(data.path(), local_backend::DataFault::Cause::Damaged);
}

TEST_F(WindowTest, TheWindowSaysThatTheDiskIsFullOnAFirstStartWithTooLittleRoom) {
    const SmallDisk disk(TooLittleRoom);
    ExpectFaultNamed(disk.path(), local_backend::DataFault::Cause::DiskFull);
}

TEST_F(WindowTest, TheWindowSaysThatADatabaseGoneFromBesideItsSettingsIsDamageAndMakesNoNewBackend) {
    const QTemporaryDir data;
    const QString backend = data.filePath("backend");
    local_backend::Server({.dataFolder = backend, .passwordRounds = 1}).backend();
    ASSERT_TRUE(QFile::resize(backend + "/backend.sqlite", 0));
    ExpectFaultNamed(data.path(), local_backend::DataFault::Cause::Damaged);
}

TEST_F(WindowTest, TheWindowSaysThatTheDiskIsFullWhenNotEvenItsLockFileFits) {
    SmallDisk disk(TooLittleRoom);
    disk.Fill();
    const QString folder = QFileInfo(disk.path()).absoluteFilePath();
    ExpectFault(
        disk.path(), [=] { return FaultNotice(local_backend::DataFault(Cause::DiskFull, {}), folder); }, false,
        "tavrin: the app cannot keep its files: the disk that holds " + folder + " is full");
    EXPECT_FALSE(QFileInfo::exists(disk.path() + "/backend")) << "no new backend";
}

TEST_F(WindowTest, TheWindowTellsAServedBackendWhoseDiskIsFullFromAMissingConnection) {
    SmallDisk disk(64 * 1024 * 1024);
    const QTemporaryDir data;
    const local_backend::Options options{.dataFolder = disk.path(), .passwordRounds = 1};
    const int port = [&] {
        local_backend::Server first(options, local_backend::DemoCatalogue);
        first.backend();
        return QUrl(first.origin()).port();
    }();
    disk.Fill();
    // Started again on the full disk, at the port that its settings file names, it answers every request with an error.
    const local_backend::Server server(options, {}, port);
    ASSERT_TRUE(server.fault());
    QProcess tavrin;
    tavrin.setProgram(TAVRIN_PROGRAM);
    tavrin.setArguments({"--data", data.path(), "--backend", disk.path() + "/backend.json"});
    desktop.Start(tavrin, "Tavrin");

    phone.backend.Inject(".*", Mishap::Fail(503));
    phone.Launch();
    phone.WaitForText("SERVER_WRONG");
    phone.WaitUntil([&] { return phone.VisibleTexts().contains(AppStrings::Get("SERVER_WRONG")); }, "the fault");
    ASSERT_NO_FATAL_FAILURE(Match("server_wrong"));
    ASSERT_NO_FATAL_FAILURE(CloseCleanly(tavrin));
}

/// The faults that a folder in place of a file, or a file in place of a folder, gives.
TEST_F(WindowTest, TheWindowSaysWhichFolderCannotBeUsed) {
    const QTemporaryDir data;
    const QString phoneFolder = data.filePath("phone");
    ASSERT_TRUE(platform::ReplaceFile(phoneFolder, "not a folder"));
    const QString named = QFileInfo(data.path()).absoluteFilePath();
    ExpectFault(
        data.path(), [=] { return FaultNotice(local_backend::DataFault(Cause::Unusable, {}), named); }, false,
        "tavrin: the app cannot keep its files: " + named + " cannot be read or written");
}

TEST_F(WindowTest, TheWindowSaysThatTheBackendsFolderCannotBeUsed) {
    const QTemporaryDir data;
    const QString backend = data.filePath("backend");
    ASSERT_TRUE(QDir().mkpath(backend + "/backend.sqlite")); // a database that is a folder
    ExpectFaultNamed(data.path(), local_backend::DataFault::Cause::Unusable);
}

} // namespace
