#include "codec/invitation.h"
#include "local_backend/server.h"
#include "platform/files.h"
#include "platform/qr_reader.h"
#include "support/printers.h"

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

constexpr int Patience = 120'000;

Catalogue OneFile(double) {
    return {.files = {{"a b/c.png", "picture"}}};
}

int PortOf(const Server& server) {
    return QUrl(server.origin()).port();
}

/// Sends the bytes as they are, and gives all that comes back until the server hangs up.
std::string Exchange(int port, const QByteArray& bytes) {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", port);
    socket.write(bytes);
    socket.waitForDisconnected(Patience);
    return socket.readAll().toStdString();
}

QByteArray Download(const QByteArray& connection = "close") {
    return "GET /v0/b/tavrin-local-files/o/a%20b%2Fc.png?alt=media HTTP/1.1\r\nConnection: " + connection + "\r\n\r\n";
}

QString Scan(const QImage& picture) {
    return platform::ReadQrCode(picture).get();
}

TEST(Server, StartsBeforeItsCatalogueIsMadeAndAnswersAfterwards) {
    std::promise<void> started;
    const Server server({}, [&](double now) {
        started.get_future().wait();
        return OneFile(now);
    });
    auto answer = std::async(std::launch::async, Exchange, PortOf(server), Download("keep-alive") + Download());
    started.set_value();
    EXPECT_EQ(QByteArray::fromStdString(answer.get()).count("\r\n\r\npicture"), 2);
}

TEST(Server, AnswersBadRequestsWithAnErrorAndGoesOn) {
    const Server server({}, OneFile);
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
    const int port = PortOf(Server({}));
    QTcpSocket idle;
    {
        const Server server({}, OneFile, port);
        EXPECT_THAT([&] { Server({}, {}, port); }, ThrowsMessage<std::runtime_error>(HasSubstr("already in use")));
        idle.connectToHost("127.0.0.1", port);
        idle.write(Download("keep-alive") + "GET /half a requ");
        ASSERT_TRUE(idle.waitForReadyRead(Patience));
    }
    EXPECT_TRUE(idle.waitForDisconnected(Patience));
    EXPECT_NO_THROW(Server({}, {}, port));
}

TEST(Server, NamesADataFolderThatItCannotUseAndLeavesItAlone) {
    const QTemporaryDir folder;
    const QString database = folder.filePath("backend.sqlite");
    const QByteArray notes = "Somebody's notes, and no database at all.";
    platform::ReplaceFile(database, notes);
    for (const QString& path : {folder.path(), database}) {
        EXPECT_THAT([&] { Server({.dataFolder = path}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use the data folder " + path.toStdString())));
    }
    EXPECT_EQ(platform::ReadFile(database), notes);
}

struct Outcome {
    int exitCode;
    QString output;
    std::string errors;
};

Outcome RunProgram(const QStringList& arguments) {
    QProcess program;
    program.start(BACKEND_PROGRAM, arguments);
    program.waitForFinished(Patience);
    return {program.exitCode(), program.readAllStandardOutput().trimmed(),
            program.readAllStandardError().toStdString()};
}

TEST(BackendProgram, ServesInvitesMeanwhileAndEndsOnASignal) {
    const QTemporaryDir folder;
    const QString data = folder.filePath("new/data");
    QProcess serving;
    serving.start(BACKEND_PROGRAM, {"serve", "--data", data});
    ASSERT_TRUE(serving.waitForReadyRead(Patience));

    const auto settings = codec::ParseJson(platform::ReadFile(data + "/backend.json").value()).value();
    EXPECT_FALSE(QFile::permissions(data + "/backend.json") & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_THAT(Exchange(QUrl(codec::MemberText(settings, "origin")).port(), Download()), HasSubstr("NOT_FOUND"));

    const Outcome invited = RunProgram({"invite", "--data", data, "--png", folder.filePath("qr.png")});
    EXPECT_EQ(invited.exitCode, 0) << invited.errors;
    EXPECT_TRUE(codec::Invitation::FromText(invited.output, codec::MemberText(settings, "phoneSalt")));
    EXPECT_EQ(Scan(QImage(folder.filePath("qr.png"))), invited.output);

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

    serving.terminate();
    ASSERT_TRUE(serving.waitForFinished(Patience));
    EXPECT_EQ(serving.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(serving.exitCode(), 0) << serving.readAllStandardError().toStdString();
}

} // namespace
