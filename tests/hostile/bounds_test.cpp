#include "harness.h"
#include "local_backend/paths.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QUrl>

#include <atomic>
#include <future>
#include <thread>

namespace {

using codec::Json;
using local_backend::UserPath;

constexpr auto ReadPause = std::chrono::milliseconds(20);
constexpr int LargeBytes = 7 * 1024 * 1024;

/// When the server spoke, from a request's first byte, and what it said.
struct Paced {
    qint64 spokeAfter;
    Answer answer;
};

/// After its first 2 seconds, a request must have come at this rate over its whole age.
constexpr double FloorBytesPerSecond = 16 * 1024;
constexpr double UnderFloor = 0.6;
constexpr double OverFloor = 1.25;
/// How long a paced request takes to send whole. Under the floor it is shed once 2 s of grace have run out at the
/// difference of the rates, after 5 s.
constexpr int PacedSeconds = 8;
constexpr qint64 ShedMillis = 6500;

/// Sends the head of `request` at once and then its body in tenths of `bytesPerSecond`, ten a second, until it is
/// whole or the server speaks.
std::future<Paced> SendPaced(int port, const QByteArray& request, double bytesPerSecond) {
    return std::async(std::launch::async, [=] {
        Wire wire(port);
        const qsizetype head = request.indexOf("\r\n\r\n") + 4;
        wire.Write(request.first(head));
        QElapsedTimer age;
        age.start();
        const auto piece = qsizetype(bytesPerSecond / 10);
        for (qsizetype sent = head; sent < request.size() && !wire.HasSpoken(100); sent += piece)
            wire.Write(request.mid(sent, piece));
        wire.HasSpoken(Patience);
        return Paced{age.elapsed(), wire.Read()};
    });
}

const Attack Attacks[] = {
    {"ChunkSizesThatOverflow",
     [](Neighbourhood& n) {
         const QByteArray head = Head("/v1/x", {Chunked});
         const QString tooLarge = "The request is too large.";
         const QString malformed = "The request is malformed.";
         const std::pair<QByteArray, QString> cases[] = {
             {head + "7fffffffffffffff\r\nxx", tooLarge},    {head + "ffffffffffffffff\r\nxx", tooLarge},
             {head + "10000000000000000\r\nxx", malformed},  {head + "-1\r\nxx", malformed},
             {head + "3\r\nabcdef\r\n0\r\n\r\n", malformed},
         };
         for (const auto& [request, error] : cases) {
             const Answer answer = Exchange(n.port(), request);
             EXPECT_EQ(answer.status, error == tooLarge ? 413 : 400) << request.toStdString();
             EXPECT_EQ(answer.error(), error) << request.toStdString();
         }
     }},
    {"BodiesOfOneByteChunks",
     [](Neighbourhood& n) {
         QByteArray body;
         for (int chunk = 0; chunk < 400'000; ++chunk)
             body += "1\r\nx\r\n";
         const QByteArray request = Head(BatchGetTarget(n).toUtf8(), {Chunked}) + body + "0\r\n\r\n";
         std::vector<std::future<Answer>> streams;
         for (int stream = 0; stream < 6; ++stream)
             streams.push_back(std::async(std::launch::async, [&] { return Exchange(n.port(), request); }));
         for (auto& stream : streams) {
             const Answer answer = stream.get();
             EXPECT_EQ(answer.status, 400);
             EXPECT_EQ(answer.error(), "The body is no JSON object.");
         }
     }},
    {"ObjectsOfManyKeys",
     [](Neighbourhood& n) {
         const QByteArray letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
         QByteArray body = "{";
         for (int key = 0; key < 65'000; ++key) {
             const QByteArray name = QByteArray(1, letters[key % 52]) + letters[key / 52 % 52] + letters[key / 52 / 52];
             body += (key ? ",\"" : "\"") + name + "\":0";
         }
         body += "}";
         ASSERT_GT(body.size(), 500 * 1024);
         const QString targets[] = {BatchGetTarget(n), "/v1/" + n.Name("") + ":commit", n.FunctionTarget("order")};
         std::vector<std::future<std::vector<Answer>>> clients;
         for (int client = 0; client < 2; ++client) {
             clients.push_back(std::async(std::launch::async, [&] {
                 std::vector<Answer> answers;
                 for (int round = 0; round < 2; ++round) {
                     for (const QString& target : targets)
                         answers.push_back(n.Post(target, body, n.anonymous));
                 }
                 return answers;
             }));
         }
         for (auto& client : clients) {
             for (const Answer& answer : client.get()) {
                 EXPECT_EQ(answer.status, 400);
                 EXPECT_EQ(answer.error(), "The body is no JSON object.");
             }
         }
         Json many = Json::object();
         for (int key = 0; key < 1000; ++key)
             many[std::to_string(key)] = 0;
         EXPECT_EQ(n.Post(BatchGetTarget(n), Json{{"documents", Json::array()}, {"many", many}}).status, 200)
             << "an object of a thousand members is read";
     }},
    {"RepliesLargerThanAnyBound",
     [](Neighbourhood& n) {
         const QString own = UserPath(n.neighbour.id) + "/timestamps/large";
         ASSERT_EQ(n.Commit(n.neighbour, {n.Update(own, {{"value", QString(450 * 1024, 'x')}})}).status, 200);
         Json names = Json::array();
         for (int name = 0; name < 500; ++name)
             names.push_back(n.Name(own));
         const Answer twice = n.Post(BatchGetTarget(n), Json{{"documents", names}}, n.neighbour);
         EXPECT_EQ(twice.status, 400);
         EXPECT_EQ(twice.error(), "A document is named twice.");
         EXPECT_EQ(codec::MemberText(codec::Member(twice.json(), "error"), "status"), "INVALID_ARGUMENT");

         // Documents that anyone may read, which together come to more than any reply may.
         Json many = Json::array();
         for (int index = 0; index < 9; ++index) {
             const QString path = "caches/large" + QString::number(index);
             n.backend().PutDocument(path, {{"value", QString(1024 * 1024, 'x')}});
             many.push_back(n.Name(path));
         }
         const Answer tooMany = n.Post(BatchGetTarget(n), Json{{"documents", many}}, n.anonymous);
         EXPECT_EQ(tooMany.status, 400);
         EXPECT_EQ(tooMany.error(), "The documents come to more than 8 MB.");
         many.erase(many.end() - 2, many.end());
         EXPECT_EQ(n.Post(BatchGetTarget(n), Json{{"documents", many}}, n.anonymous).status, 200) << "7 MB is read";
     }},
    {"WholeRequestsWhileThePasswordWorkersAreBusy",
     [](Neighbourhood& n) {
         // Three sign-ins for each worker that stretches passwords, each of a few accounts, which are limited.
         constexpr int Accounts = 8;
         constexpr int SignInsEach = 3;
         const auto email = [](int index) { return "komsu" + QString::number(index) + "@ornek.com"; };
         std::vector<std::future<QString>> signIns;
         for (int index = 0; index < Accounts; ++index)
             signIns.push_back(std::async(std::launch::async, [&, index] { return n.SignUp(email(index)).id; }));
         for (auto& signUp : signIns)
             ASSERT_FALSE(signUp.get().isEmpty());
         signIns.clear();
         // Every worker that stretches passwords is kept at it until the large requests have been answered.
         std::optional<Stretches::Hold> hold(std::in_place, n.stretches);
         for (int index = 0; index < Accounts * SignInsEach; ++index)
             signIns.push_back(std::async(
                 std::launch::async, [&, index] { return n.SignIn(email(index % Accounts), "a password").error(); }));
         ASSERT_TRUE(n.stretches.WaitUntil([](int underWay) { return underWay == Accounts; }));

         const QByteArray large(LargeBytes, 'x');
         const QByteArray target =
             "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=" + n.settings().apiKey.toUtf8();
         std::vector<std::future<Answer>> sent;
         for (int index = 0; index < 2 * HeldLargeRequests; ++index)
             sent.push_back(std::async(std::launch::async, [&] {
                 Wire wire(n.port());
                 wire.Write(Head(target, {LengthHeader(large.size())}) + large);
                 return wire.Read();
             }));
         // Those that would hold too much are refused at once; the others wait for a worker.
         const auto refused = [&] {
             return std::ranges::count_if(sent, [](const auto& answer) {
                 return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
             });
         };
         for (const QDeadlineTimer patience(Patience); refused() < HeldLargeRequests && !patience.hasExpired();)
             std::this_thread::sleep_for(ReadPause);
         hold.reset();
         std::vector<Answer> answers;
         for (auto& answer : sent)
             answers.push_back(answer.get());
         EXPECT_GE(Count(answers, 503), HeldLargeRequests) << "refused, for they would hold too much";
         EXPECT_EQ(Count(answers, 503) + Count(answers, 413), long(answers.size())) << "and the others answered";
         for (const Answer& answer : answers) {
             if (answer.status == 503)
                 EXPECT_EQ(answer.error(), Busy);
         }
         for (auto& signIn : signIns)
             EXPECT_EQ(signIn.get(), "");
     }},
    {"UnfinishedRequestsPastTheBudget",
     [](Neighbourhood& n) {
         const QByteArray start = Head("/v1/x", {Chunked}) + "800000\r\n" + QByteArray(LargeBytes, 'x');
         std::vector<std::unique_ptr<Wire>> wires;
         for (int wire = 0; wire < HeldLargeRequests + 6; ++wire) {
             wires.push_back(std::make_unique<Wire>(n.port()));
             wires.back()->Write(start);
         }
         // The refused are answered at once; the held say nothing until their deadline, long after this.
         std::vector<Answer> refused;
         const QDeadlineTimer patience(3000);
         for (const auto& wire : wires) {
             if (wire->HasSpoken(int(std::max<qint64>(patience.remainingTime(), 0))))
                 refused.push_back(wire->Read());
         }
         EXPECT_GE(refused.size(), 6);
         EXPECT_LE(refused.size(), 8) << "the others are held";
         EXPECT_EQ(Count(refused, 503), long(refused.size()));
     }},
    {"RepliesThatAreNeverRead",
     [](Neighbourhood& n) {
         const QString path = "Images/Sprites/Banner/large";
         n.backend().PutFile(path, QByteArray(LargeBytes, 'x'));
         const QByteArray request = "GET /v0/b/" + n.settings().storageBucket.toUtf8() + "/o/" +
                                    QUrl::toPercentEncoding(path) + "?alt=media HTTP/1.1\r\nConnection: close\r\n\r\n";
         std::vector<std::unique_ptr<Wire>> wires;
         for (int wire = 0; wire < HeldLargeRequests + 8; ++wire) {
             wires.push_back(std::make_unique<Wire>(n.port()));
             wires.back()->Write(request);
         }
         // Meanwhile the harness reads; then the replies are read at last.
         std::this_thread::sleep_for(std::chrono::seconds(2));
         std::vector<Answer> answers;
         for (const auto& wire : wires)
             answers.push_back(wire->Read());
         EXPECT_LE(Count(answers, 200), HeldLargeRequests);
         EXPECT_GE(Count(answers, 503), 8);
         EXPECT_EQ(Count(answers, 200) + Count(answers, 503), long(answers.size()));
         for (const Answer& answer : answers) {
             if (answer.status == 200)
                 EXPECT_EQ(answer.body.size(), LargeBytes);
             else
                 EXPECT_EQ(answer.error(), Busy);
         }
     }},
    {"TricklingJustUnderAndJustOverTheRateFloor",
     [](Neighbourhood& n) {
         // Each would be whole after the same time; those under the floor are shed long before, those over it beside
         // them are answered.
         std::vector<std::future<Paced>> under;
         for (int wire = 0; wire < 30; ++wire) {
             const auto length = qsizetype(UnderFloor * FloorBytesPerSecond * PacedSeconds);
             under.push_back(SendPaced(n.port(), Head("/v1/x", {LengthHeader(length)}) + QByteArray(length, 'x'),
                                       UnderFloor * FloorBytesPerSecond));
         }
         std::vector<std::future<Paced>> over;
         for (int upload = 0; upload < 5; ++upload) {
             const QByteArray bytes(qsizetype(OverFloor * FloorBytesPerSecond * PacedSeconds), 'u');
             const QString path = UserPath(n.neighbour.id) + "/u" + QString::number(upload);
             over.push_back(
                 SendPaced(n.port(), UploadRequest(n, n.neighbour, path, bytes), OverFloor * FloorBytesPerSecond));
         }
         for (auto& sent : under)
             EXPECT_LT(sent.get().spokeAfter, ShedMillis) << "shed for sending too little for its age";
         for (auto& sent : over) {
             const Paced paced = sent.get();
             EXPECT_EQ(paced.answer.status, 200);
             EXPECT_GE(paced.spokeAfter, PacedSeconds * 1000 - 1000) << "answered once whole";
         }
     }},
};

INSTANTIATE_TEST_SUITE_P(Attacks, HostileBounds, testing::ValuesIn(Attacks), NameOf);

} // namespace
