/*
 * Runs the server inside the test and the backend program as a child process, and checks how they
 * start, answer, fail and stop. Most tests build a Server from settings and a catalogue function,
 * take its port from its origin and speak plain HTTP to it over a socket. The tests of the data
 * folder spoil its files before a server starts, then compare the fault, the answers and the files
 * left on disk. A folder that cannot be used does not make the constructor throw: fault() tells
 * the cause, and backend() throws it.
 */
#include "codec/invitation.h"
#include "codec/whole_file.h"
#include "local_backend/server/server.h"
#include "platform/files.h"
#include "platform/qr_reader.h"
#include "support/cut_short.h"
#include "support/printers.h"
#include "support/small_disk.h"

#include <QDir>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <future>

namespace {

using local_backend::Catalogue;
using local_backend::Server;
using testing::HasSubstr;
using testing::ThrowsMessage;

// In milliseconds, so two minutes. It bounds waits that normally end much sooner, and running into
// it means a failure.
constexpr int Patience = 120'000;
constexpr qsizetype PageSize = 4096;

Catalogue OneFile(double) {
    return {.files = {{"a b/c.png", "picture"}}};
}

int PortOf(const Server& server) {
    return QUrl(server.origin()).port();
}

/// Sends the bytes as they are, and gives all that comes back until the server hangs up.
std::string Exchange(int port, const QByteArray& bytes) {
    // The socket belongs to the call, so Exchange can run on another thread. Qt holds the written
    // bytes until the connection stands. The last request must ask for the connection to be
    // closed, or the wait lasts for all of Patience.
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    socket.write(bytes);
    socket.waitForDisconnected(Patience);
    return socket.readAll().toStdString();
}

// The path names the one file of OneFile: "a b/c.png" is a single name, so its space and its slash
// are written as %20 and %2F. With "keep-alive" another request can follow on the same connection.
QByteArray Download(const QByteArray& connection = "close") {
    return "GET /v0/b/tavrin-local-files/o/a%20b%2Fc.png?alt=media HTTP/1.1\r\nConnection: " + connection + "\r\n\r\n";
}

QString Scan(const QImage& picture) {
    return platform::ReadQrCode(picture).get();
}

TEST(Server, StartsBeforeItsCatalogueIsMadeAndAnswersAfterwards) {
    std::promise<void> started;
    // The constructor has to return while the catalogue is still held up by the promise. If it
    // waited for the catalogue, set_value would never be reached and the test would hang.
    const Server server({}, [&](double now) {
        // A future can be taken from a promise only once, so this also relies on the catalogue
        // being made once.
        started.get_future().wait();
        return OneFile(now);
    });
    auto answer = std::async(std::launch::async, Exchange, PortOf(server), Download("keep-alive") + Download());
    started.set_value();
    // The blank line ends an answer's headers and the body follows, so two matches mean that both
    // requests sent over the one connection were answered.
    EXPECT_EQ(QByteArray::fromStdString(answer.get()).count("\r\n\r\npicture"), 2);
}

TEST(Server, AnswersBadRequestsWithAnErrorAndGoesOn) {
    const Server server({}, OneFile);
    // One byte more than the limit. It is sent once with its length announced and once as a chunk,
    // whose size is written in hexadecimal, so the limit has to hold without a Content-Length too.
    const QByteArray large(local_backend::MaxBodyBytes + 1, 'a');
    const QByteArray post = "POST /v1 HTTP/1.1\r\nConnection: close\r\n";
    const std::pair<QByteArray, const char*> cases[] = {
        {"nonsense\r\n" + Download(), R"("code":400)"},
        {post + "Content-Length: " + QByteArray::number(large.size()) + "\r\n\r\n" + large, R"("code":413)"},
        {post + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(large.size(), 16) + "\r\n" + large +
             "\r\n0\r\n\r\n",
         R"("code":413)"},
        {"GET /" + QByteArray(8000, '%') + " HTTP/1.1\r\nConnection: close\r\n\r\n", R"("code":404)"}};
    for (const auto& [request, error] : cases)
        EXPECT_THAT(Exchange(PortOf(server), request), HasSubstr(error));
    EXPECT_THAT(Exchange(PortOf(server), Download()), HasSubstr("picture"));
}

TEST(Server, StopsAtAnyMomentAndFreesItsPort) {
    // The temporary server is gone at the end of this statement, which leaves a port number that
    // was just free for the servers below.
    const int port = PortOf(Server({}));
    QTcpSocket idle;
    {
        const Server server({}, OneFile, port);
        EXPECT_THAT([&] { Server({}, {}, port); }, ThrowsMessage<std::runtime_error>(HasSubstr("already in use")));
        idle.connectToHost("127.0.0.1", port);
        // Leaves the connection open with one request answered and the next cut off in the middle.
        // Waiting for the first answer makes sure that the server has taken the connection before
        // it is destroyed.
        idle.write(Download("keep-alive") + "GET /half a requ");
        ASSERT_TRUE(idle.waitForReadyRead(Patience));
    }
    EXPECT_TRUE(idle.waitForDisconnected(Patience));
    EXPECT_NO_THROW(Server({}, {}, port));
}

TEST(Server, NamesAFolderThatItCannotUseAndRefusesEveryRequestOnDamagedData) {
    const QTemporaryDir folder;
    const QString database = folder.filePath("backend.sqlite");
    const QString file = folder.filePath("file");
    platform::ReplaceFile(file, "a plain file");
    {
        const Server server({.dataFolder = file});
        ASSERT_TRUE(server.fault());
        EXPECT_EQ(server.fault()->cause, local_backend::DataFault::Cause::Unusable);
        EXPECT_THAT(server.fault()->what(), HasSubstr("Cannot use the data folder " + file.toStdString()));
    }
    // The listing further down expects the database alone in the folder, so the plain file must
    // go.
    QFile::remove(file);
    {
        // The block ends this server before the database is read, so the copy is not taken from a
        // file in use.
        Server server({.dataFolder = folder.path()}, OneFile);
        server.backend().PutDocument("notes/a", {{"text", "kept"}});
    }
    const QByteArray whole = platform::ReadFile(database).value();
    // The first damage overwrites the 16 bytes by which SQLite knows its files. The second keeps
    // the first page and spoils the rest: of 40960 bytes, the last 36864 become 0xff. The third
    // puts a short text in place of the database.
    const std::function<QByteArray(QByteArray)> damages[] = {
        [](QByteArray bytes) { return bytes.replace(0, 16, QByteArray(16, 'x')); },
        [](QByteArray bytes) {
            return bytes.replace(PageSize, bytes.size() - PageSize, QByteArray(bytes.size() - PageSize, '\xff'));
        },
        [](QByteArray) { return QByteArray("Somebody's notes, and no database at all."); },
    };
    for (const auto& damage : damages) {
        // The trace shows the index of the case, computed from its address, so the loop variable
        // must stay a reference.
        SCOPED_TRACE(&damage - damages);
        // Starts from the whole copy each time, so the damages do not add up.
        const QByteArray damaged = damage(whole);
        platform::ReplaceFile(database, damaged);
        // With the settings file gone, the fault has to be found from the database itself, and a
        // newly written settings file would show in the listing.
        QFile::remove(folder.filePath("backend.json"));
        Server server({.dataFolder = folder.path()}, OneFile);
        ASSERT_TRUE(server.fault());
        EXPECT_EQ(server.fault()->cause, local_backend::DataFault::Cause::Damaged);
        EXPECT_THAT(server.fault()->what(), HasSubstr(folder.path().toStdString()));
        EXPECT_THAT(Exchange(PortOf(server), Download()), HasSubstr(R"("code":503)"));
        EXPECT_THROW(server.backend(), local_backend::DataFault);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"backend.sqlite"})) << "nothing is added";
        EXPECT_EQ(platform::ReadFile(database), damaged) << "nor changed";
    }
}

TEST(Server, TakesADatabaseThatIsGoneFromBesideItsSettingsFileForDamage) {
    const QTemporaryDir folder;
    const QString database = folder.filePath("backend.sqlite");
    // This server lives for one statement and leaves a database and a settings file behind.
    Server({.dataFolder = folder.path()}, OneFile).backend();
    const QByteArray settings = platform::ReadFile(folder.filePath("backend.json")).value();
    const std::function<void()> losses[] = {[&] { QFile::remove(database); }, [&] { QFile::resize(database, 0); }};
    for (const auto& lose : losses) {
        SCOPED_TRACE(&lose - losses);
        lose();
        // Taken after the loss and before the server starts, so that whatever the server adds
        // shows as a difference.
        const QStringList left = QDir(folder.path()).entryList(QDir::Files);
        const Server server({.dataFolder = folder.path()}, OneFile);
        ASSERT_TRUE(server.fault());
        EXPECT_EQ(server.fault()->cause, local_backend::DataFault::Cause::Damaged);
        EXPECT_THAT(server.fault()->what(), HasSubstr("backend.sqlite is missing or empty"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), left) << "no new database";
        EXPECT_EQ(platform::ReadFile(folder.filePath("backend.json")), settings) << "nor new settings for clients";
    }
}

TEST(Server, RefusesAFolderThatHoldsAFolderOrALoopWhereAFileShouldBe) {
    // Each plant reports whether it worked, so a round whose obstacle could not be made fails at
    // once. The last one is a link to itself, which can never be opened.
    const std::function<bool(const QDir&)> plants[] = {
        [](const QDir& folder) { return folder.mkdir("backend.sqlite"); },
        [](const QDir& folder) { return folder.mkdir("backend.json"); },
        [](const QDir& folder) {
            return QFile::link(folder.filePath("backend.sqlite"), folder.filePath("backend.sqlite"));
        },
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(&plant - plants);
        // A new folder for each round keeps the obstacles apart. It is declared before the server,
        // so it is removed after the server has ended.
        const QTemporaryDir folder;
        ASSERT_TRUE(plant(QDir(folder.path())));
        Server server({.dataFolder = folder.path()}, OneFile);
        ASSERT_TRUE(server.fault());
        EXPECT_EQ(server.fault()->cause, local_backend::DataFault::Cause::Unusable);
        EXPECT_THAT(server.fault()->what(), HasSubstr(folder.path().toStdString()));
        EXPECT_THROW(server.backend(), local_backend::DataFault);
    }
}

TEST(Server, RemovesWhatAKillLeftOfAWriteOfItsSettingsFile) {
    const QTemporaryDir folder;
    const QString settings = folder.filePath("backend.json");
    ASSERT_TRUE(CutShortAt(8, [&] { (void)codec::ReplaceWholeFile(settings, QByteArray(64, 's')); }));
    const auto written = [&] { return QDir(folder.path()).entryList({"backend.json*"}, QDir::Files); };
    // Exactly one leftover must exist, and under another name than the settings file. Without
    // these two checks the test would also pass when the cut-off write had left nothing to remove.
    ASSERT_EQ(written().size(), 1);
    ASSERT_NE(written(), QStringList{"backend.json"});

    const Server server({.dataFolder = folder.path()}, OneFile);
    EXPECT_EQ(written(), QStringList{"backend.json"});
}

TEST(Server, IsRefusedByADiskTooSmallForItsCatalogueAndStartsOnceThereIsRoom) {
    SmallDisk disk(4 * 1024 * 1024);
    // The catalogue's file is 1 MiB on a disk of 4 MiB, so it fits once the disk is freed.
    const auto large = [](double) { return Catalogue{.files = {{"a b/c.png", QByteArray(1024 * 1024, 'p')}}}; };
    const auto settingsFile = [&] { return platform::ReadFile(QDir(disk.path()).filePath("backend.json")); };
    disk.Fill(512 * 1024);
    {
        Server server({.dataFolder = disk.path()}, large);
        // The catalogue may still be in the making when the constructor returns. The throw of
        // backend() shows that the failure has happened before fault() is read.
        EXPECT_THROW(server.backend(), local_backend::DataFault);
        ASSERT_TRUE(server.fault());
        EXPECT_EQ(server.fault()->cause, local_backend::DataFault::Cause::DiskFull);
        EXPECT_THAT(Exchange(PortOf(server), Download()), HasSubstr(R"("code":503)"));
    }
    // The settings file is written even though the start fails. The next start must take it up
    // with the same passPhrase and must not mistake the unfinished folder for a damaged one.
    const auto written = settingsFile();
    ASSERT_TRUE(written);

    disk.Free();
    Server server({.dataFolder = disk.path()}, large);
    EXPECT_NO_THROW(server.backend());
    EXPECT_FALSE(server.fault());
    EXPECT_THAT(Exchange(PortOf(server), Download()), HasSubstr("\r\n\r\npppp"));
    EXPECT_EQ(codec::ParseJson(*settingsFile())->at("passPhrase"), codec::ParseJson(*written)->at("passPhrase"));
}

struct Outcome {
    int exitCode;
    QString output;
    std::string errors;
};

Outcome RunProgram(const QStringList& arguments) {
    QProcess program;
    // Blocks until the program ends, so it suits only commands that finish by themselves. The
    // output is trimmed of its line end, so that it can be compared with the text of the QR code.
    program.start(BACKEND_PROGRAM, arguments);
    program.waitForFinished(Patience);
    return {program.exitCode(), program.readAllStandardOutput().trimmed(),
            program.readAllStandardError().toStdString()};
}

TEST(BackendProgram, ServesInvitesMeanwhileAndEndsOnASignal) {
    const QTemporaryDir folder;
    // Neither "new" nor "data" exists yet, so the program has to make both.
    const QString data = folder.filePath("new/data");
    QProcess serving;
    serving.start(BACKEND_PROGRAM, {"serve", "--data", data});
    // The first output is the sign that the program is up; the settings file is read only after
    // it.
    ASSERT_TRUE(serving.waitForReadyRead(Patience));

    const auto settings = codec::ParseJson(platform::ReadFile(data + "/backend.json").value()).value();
    // The file holds the secrets of the backend, so neither the group nor others may read it.
    EXPECT_FALSE(QFile::permissions(data + "/backend.json") & (QFile::ReadGroup | QFile::ReadOther));
    // The program's own catalogue has no such file, but the NOT_FOUND answer proves that it serves
    // at the origin it wrote down.
    EXPECT_THAT(Exchange(QUrl(codec::MemberText(settings, "origin")).port(), Download()), HasSubstr("NOT_FOUND"));

    // Runs as a second process on the data folder that the serving one still has in use.
    const Outcome invited = RunProgram({"invite", "--data", data, "--png", folder.filePath("qr.png")});
    EXPECT_EQ(invited.exitCode, 0) << invited.errors;
    EXPECT_TRUE(codec::Invitation::FromText(invited.output, codec::MemberText(settings, "phoneSalt")));
    EXPECT_EQ(Scan(QImage(folder.filePath("qr.png"))), invited.output);

    // The wrong "serve" commands must fail before they begin to serve, or RunProgram would wait
    // for all of Patience. Options are checked for each command: "invite" takes --png, "serve"
    // does not. 70000 is above 65535, the highest port.
    const std::pair<QStringList, const char*> mistakes[] = {
        {{"serve"}, "'--data' is needed"},
        {{"serve", "--data", data, "--port", "70000"}, "The port must be"},
        {{"serve", "--data", data, "--png", "qr.png"}, "Unknown option 'png'"},
        {{"invite", "--data", data, "--restaurant", "nobody"}, "There is no restaurant nobody"},
        {{"invite", "--data", data, "--png", folder.filePath("none/qr.png")}, "Cannot write"}};
    for (const auto& [arguments, message] : mistakes) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_THAT(outcome.errors, HasSubstr(message));
    }

    // On Unix this sends SIGTERM. A program that did not handle it would be reported as crashed,
    // so a normal exit with code 0 shows an orderly end.
    serving.terminate();
    ASSERT_TRUE(serving.waitForFinished(Patience));
    EXPECT_EQ(serving.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(serving.exitCode(), 0) << serving.readAllStandardError().toStdString();
}

} // namespace
