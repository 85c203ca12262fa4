#include "local_backend/context.h"
#include "local_backend/order_status.h"
#include "local_backend/paths.h"
#include "neighbourhood.h"
#include "support/small_catalogue.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QUrl>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using codec::Json;
using local_backend::UserPath;
using testing::Each;
using testing::Lt;

constexpr qint64 HonestMillis = 1000;
constexpr auto ReadPause = std::chrono::milliseconds(20);
constexpr int Patience = 60'000;
/// A request must arrive within 10 s, and one that comes too slowly for its age is shed far sooner.
constexpr int ShedMillis = 4000;
constexpr int LargeBytes = 7 * 1024 * 1024;
/// How many the server holds at once: 112 MB of its 128 are for large requests and replies.
constexpr int HeldLargeRequests = 112 / 7;

/// A blocking connection of its own, closed when it ends.
class Wire {
public:
    explicit Wire(int port) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        _isOpen = _socket >= 0 && ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Wire() { ::close(_socket); }
    Wire(const Wire&) = delete;

    bool isOpen() const { return _isOpen; }

    /// False once the server has closed the connection.
    bool Write(const QByteArray& bytes) {
        for (qsizetype sent = 0; _isOpen && sent < bytes.size();) {
            const ssize_t count = ::send(_socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            _isOpen = count > 0;
            sent += std::max<ssize_t>(count, 0);
        }
        return _isOpen;
    }

    /// Whether the server has hung up, or sent something, within `millis`.
    bool HasSpoken(int millis = 0) {
        pollfd polled{_socket, POLLIN, 0};
        return ::poll(&polled, 1, millis) > 0;
    }

    /// All that comes until the server hangs up, as an answer.
    Answer Read() {
        QByteArray reply;
        std::array<char, 64 * 1024> chunk{};
        for (ssize_t count; HasSpoken(Patience) && (count = ::recv(_socket, chunk.data(), chunk.size(), 0)) > 0;)
            reply.append(chunk.data(), count);
        _isOpen = false;
        const qsizetype headersEnd = reply.indexOf("\r\n\r\n");
        if (!reply.startsWith("HTTP/1.1 ") || headersEnd < 0)
            return {};
        return {.status = reply.mid(9, 3).toInt(), .body = reply.mid(headersEnd + 4)};
    }

private:
    int _socket;
    bool _isOpen = false;
};

QByteArray Head(const QByteArray& target, const QList<QByteArray>& headers = {}) {
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers.join("") + "\r\n";
}

QByteArray LengthHeader(qsizetype bytes) {
    return "Content-Length: " + QByteArray::number(bytes) + "\r\n";
}

const QByteArray Chunked = "Transfer-Encoding: chunked\r\n";

/// The victim reads its own document from another thread, again and again, for as long as this lives.
class HonestReads {
public:
    explicit HonestReads(Neighbourhood& n)
        : _reading(std::async(std::launch::async, [this, &n] {
              std::vector<qint64> millis;
              const QString home = UserPath(n.victim.id);
              // At least one read, however quickly the attack is over.
              while (!_isOver || millis.empty()) {
                  QElapsedTimer read;
                  read.start();
                  const int status = n.Get(n.victim, home).status;
                  millis.push_back(status == 200 ? read.elapsed() : Patience);
                  std::this_thread::sleep_for(ReadPause);
              }
              return millis;
          })) {}

    /// How long each read took; failed ones as if they had waited without end.
    std::vector<qint64> Stop() {
        _isOver = true;
        return _reading.get();
    }

private:
    std::atomic<bool> _isOver = false;
    std::future<std::vector<qint64>> _reading;
};

/// One of the attacks, which asserts its own refusal; the harness asserts that the victim's reads, from
/// another connection, were answered meanwhile within a second.
struct Attack {
    const char* name;
    std::function<void(Neighbourhood&)> play;
};

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

QString BatchGetTarget(Neighbourhood& n) {
    return "/v1/" + n.Name("") + ":batchGet";
}

long Count(const std::vector<Answer>& answers, int status) {
    return std::ranges::count_if(answers, [status](const Answer& answer) { return answer.status == status; });
}

/// A mobile number of nobody's in the neighbourhood.
QString Phone(int index) {
    return "535" + QString::number(index).rightJustified(7, '0');
}

/// Documents of the neighbour's own that come to `count` times `bytes`, named as a `batchGet` names them.
Json LargeDocuments(Neighbourhood& n, int count, qsizetype bytes) {
    Json names = Json::array();
    for (int index = 0; index < count; ++index) {
        const QString path = UserPath(n.neighbour.id) + "/timestamps/large" + QString::number(index);
        EXPECT_EQ(n.Commit(n.neighbour, {n.Update(path, {{"value", QString(bytes, 'x')}})}).status, 200);
        names.push_back(n.Name(path));
    }
    return names;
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
    {"OneCommitOfManyWritesToALargeDocument",
     [](Neighbourhood& n) {
         // Each write adds a field to a document of 900 KB, which the commit reads, checks and writes once.
         const QString path = UserPath(n.neighbour.id) + "/timestamps/large";
         const auto field = [&](const std::string& name, const Json& value) {
             Json masked = n.Update(path, {}, QStringList{"value." + QString::fromStdString(name)});
             masked["update"]["fields"] = {{"value", {{"mapValue", {{"fields", {{name, value}}}}}}}};
             return masked;
         };
         for (const std::string name : {"a", "b"})
             ASSERT_EQ(n.Commit(n.neighbour, {field(name, {{"stringValue", QString(450 * 1024, 'x')}})}).status, 200);
         std::vector<Json> writes;
         for (int index = 0; index < 500; ++index)
             writes.push_back(field("f" + std::to_string(index), {{"integerValue", "1"}}));
         auto commits = std::async(std::launch::async, [&] {
             std::vector<Answer> answers;
             for (int round = 0; round < 3; ++round)
                 answers.push_back(n.Commit(n.neighbour, writes));
             return answers;
         });
         // Reads wait on no commit, so the victim writes too, which waits for the lock.
         const QString own = UserPath(n.victim.id) + "/timestamps/honest";
         std::vector<qint64> writeMillis;
         while (commits.wait_for(ReadPause) != std::future_status::ready) {
             QElapsedTimer write;
             write.start();
             EXPECT_EQ(n.Commit(n.victim, {n.Update(own, {{"value", "x"}})}).status, 200);
             writeMillis.push_back(write.elapsed());
         }
         EXPECT_THAT(writeMillis, Each(Lt(HonestMillis)));
         for (const Answer& answer : commits.get()) {
             ASSERT_EQ(answer.status, 200) << answer.error().toStdString();
             EXPECT_EQ(codec::Member(answer.json(), "writeResults").size(), 500);
         }
         EXPECT_EQ(n.backend().Document(path).value()["value"].size(), 502);
     }},
    {"LongReadsAndWritesBesideHonestReads",
     [](Neighbourhood& n) {
         // Replies of 3.6 MB, each built from a snapshot of its own, beside a write that takes seconds.
         const Json body = {{"documents", LargeDocuments(n, 8, 450 * 1024)}};
         n.textMillis = 2000;
         auto slowWrite = std::async(std::launch::async,
                                     [&] { return n.Result(n.neighbour, "startVerification", {{"phone", Phone(1)}}); });
         std::atomic<bool> isOver = false;
         std::vector<std::future<std::vector<Answer>>> readers;
         for (int reader = 0; reader < 12; ++reader) {
             readers.push_back(std::async(std::launch::async, [&] {
                 std::vector<Answer> answers;
                 while (!isOver)
                     answers.push_back(n.Post(BatchGetTarget(n), body, n.neighbour));
                 return answers;
             }));
         }
         EXPECT_EQ(slowWrite.get(), "SUCCESS");
         isOver = true;
         for (auto& reader : readers) {
             for (const Answer& answer : reader.get()) {
                 ASSERT_EQ(answer.status, 200) << answer.error().toStdString();
                 EXPECT_GT(answer.body.size(), 8 * 450 * 1024);
             }
         }
     }},
    {"SignUpsPastTheServersRate",
     [](Neighbourhood& n) {
         // The neighbourhood made three accounts this minute already; half of these are anonymous.
         const QString tooMany =
             "TOO_MANY_ATTEMPTS_TRY_LATER : Too many accounts have been made. Please try again later.";
         std::vector<std::future<QStringList>> bursts;
         for (int burst = 0; burst < 7; ++burst) {
             bursts.push_back(std::async(std::launch::async, [&n, burst] {
                 QStringList errors;
                 for (int index = 0; index < 10; ++index) {
                     const QString email = QString("yeni%1x%2@ornek.com").arg(burst).arg(index);
                     const Json body = index % 2 ? Json{{"returnSecureToken", true}}
                                                 : Json{{"email", email}, {"password", "a password"}};
                     errors << n.Accounts("signUp", body).error();
                 }
                 return errors;
             }));
         }
         QStringList errors;
         for (auto& burst : bursts)
             errors << burst.get();
         EXPECT_EQ(errors.count(""), 57);
         EXPECT_EQ(errors.count(tooMany), 70 - 57);
         EXPECT_EQ(n.SignIn(Neighbourhood::VictimEmail, Neighbourhood::VictimPassword).status, 200)
             << "a sign-in waits for no sign-up";
         n.Advance(local_backend::Minute);
         EXPECT_FALSE(n.SignUp().id.isEmpty()) << "a minute later";
     }},
    {"TextsToManyNewNumbers",
     [](Neighbourhood& n) {
         // An account may send a code every 30 s; the neighbourhood's two numbers were new this hour too.
         std::vector<Caller> askers;
         for (int index = 0; index < 25; ++index)
             askers.push_back(n.SignUp("soran" + QString::number(index) + "@ornek.com"));
         QStringList results;
         for (int round = 0; round < 5; ++round) {
             for (size_t index = 0; index < askers.size(); ++index)
                 results << n.Result(askers[index], "startVerification", {{"phone", Phone(round * 25 + int(index))}});
             n.Advance(31 * local_backend::Second);
         }
         EXPECT_EQ(results, QStringList(98, "SUCCESS") + QStringList(27, "WRONG_VERIFICATION_COUNTER_A"));
         EXPECT_EQ(n.Result(askers[0], "startVerification", {{"phone", Phone(0)}}), "SUCCESS")
             << "a number seen today is no new one";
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
                 EXPECT_EQ(answer.error(), "The server is busy; try again shortly.");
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
                 EXPECT_EQ(answer.error(), "The server is busy; try again shortly.");
         }
     }},
    {"TricklingConnectionsBesideLargeUploads",
     [](Neighbourhood& n) {
         std::atomic<bool> isOver = false;
         std::atomic<int> shed = 0;
         const QDeadlineTimer patience(ShedMillis);
         auto trickling = std::async(std::launch::async, [&] {
             std::vector<std::unique_ptr<Wire>> wires(520);
             while (!isOver) {
                 for (auto& wire : wires) {
                     if (wire && wire->HasSpoken()) {
                         wire.reset();
                         ++shed;
                     }
                     // A header at once, and then a body of a byte at a time.
                     if (!wire) {
                         wire = std::make_unique<Wire>(n.port());
                         wire->Write(Head("/v1/x", {LengthHeader(100'000)}));
                     }
                     wire->Write("P");
                 }
                 std::this_thread::sleep_for(std::chrono::milliseconds(200));
             }
         });
         std::this_thread::sleep_for(std::chrono::seconds(1));
         const QByteArray bytes(600 * 1024, 'u');
         const QByteArray body = "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\n"
                                 "Content-Type: application/octet-stream\r\n\r\n" +
                                 bytes + "\r\n--b--\r\n";
         for (int upload = 0; upload < 5; ++upload) {
             Wire wire(n.port());
             const QByteArray request =
                 Head("/v0/b/" + n.settings().storageBucket.toUtf8() + "/o?name=" +
                          QUrl::toPercentEncoding(UserPath(n.neighbour.id) + "/u" + QString::number(upload)),
                      {"Content-Type: multipart/related; boundary=b\r\n", "X-Goog-Upload-Protocol: multipart\r\n",
                       "Authorization: Firebase " + n.neighbour.idToken.toUtf8() + "\r\n", LengthHeader(body.size())}) +
                 body;
             for (qsizetype piece = 0; piece < request.size(); piece += 16 * 1024) {
                 wire.Write(request.mid(piece, 16 * 1024));
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             }
             EXPECT_EQ(wire.Read().status, 200) << upload;
         }
         // Long before the deadline of a whole request, for they send too little for their age.
         while (shed == 0 && !patience.hasExpired())
             std::this_thread::sleep_for(ReadPause);
         isOver = true;
         trickling.get();
         EXPECT_GT(shed.load(), 0) << "the trickling ones were shed within " << ShedMillis << " ms";
     }},
};

class HostileBounds : public testing::TestWithParam<Attack> {};

TEST_P(HostileBounds, HoldAndHonestReadsAreAnsweredMeanwhile) {
    Neighbourhood neighbourhood;
    HonestReads reads(neighbourhood);
    GetParam().play(neighbourhood);
    const std::vector<qint64> millis = reads.Stop();
    EXPECT_FALSE(millis.empty());
    EXPECT_THAT(millis, Each(Lt(HonestMillis)));
    EXPECT_EQ(neighbourhood.Get(neighbourhood.victim, UserPath(neighbourhood.victim.id)).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileBounds, testing::ValuesIn(Attacks),
                         [](const testing::TestParamInfo<Attack>& info) { return info.param.name; });

TEST(HostileStore, PastItsBoundRefusesWhatWouldGrowItAndGoesOnWithTheRest) {
    constexpr qint64 MostBytes = 16 * 1024 * 1024;
    Neighbourhood n(Neighbourhood::Reach::OverHttp, MostBytes);
    const QString own = UserPath(n.neighbour.id);
    const QString stamp = own + "/timestamps/kept";
    ASSERT_EQ(n.Commit(n.neighbour, {n.Update(stamp, {{"value", QString(1000, 'x')}})}).status, 200);
    ASSERT_EQ(n.Order(n.neighbour, "UNDERWAY"), "SUCCESS");
    const Caller leaving = n.SignUp("giden@ornek.com");
    n.backend().PutFile("Images/Sprites/Banner/filler", QByteArray(MostBytes, 'x'));
    HonestReads reads(n);

    const std::pair<int, QString> full = {
        429, "The store is full: it keeps at most 16 MB, and takes nothing more until room is made."};
    const auto refusal = [](const Answer& answer) { return std::pair(answer.status, answer.error()); };
    EXPECT_EQ(refusal(n.Accounts("signUp", {{"returnSecureToken", true}})), full);
    EXPECT_EQ(refusal(n.Accounts("signUp", {{"email", "yeni@ornek.com"}, {"password", "a password"}})), full);
    EXPECT_EQ(refusal(n.Upload(n.neighbour, own + "/picture.png", "x")), full);
    EXPECT_EQ(refusal(n.Commit(n.neighbour, {n.Update(own + "/timestamps/new", {{"value", ""}})})), full);
    EXPECT_EQ(refusal(n.Commit(n.neighbour, {n.Update(stamp, {{"value", QString(1001, 'x')}})})), full);
    EXPECT_EQ(n.Result(n.neighbour, "startVerification", {{"phone", Phone(1)}}), "429");
    EXPECT_EQ(
        codec::MemberText(codec::Member(n.Upload(n.neighbour, own + "/picture.png", "x").json(), "error"), "status"),
        "RESOURCE_EXHAUSTED");

    // What reads, shrinks, deletes or moves an order under way goes on.
    EXPECT_EQ(n.Get(n.neighbour, stamp).status, 200);
    EXPECT_EQ(n.Commit(n.neighbour, {n.Update(stamp, {{"value", "short"}})}).status, 200);
    EXPECT_EQ(n.Commit(n.neighbour, {{{"delete", n.Name(stamp)}}}).status, 200);
    EXPECT_EQ(n.SignIn(Neighbourhood::VictimEmail, Neighbourhood::VictimPassword).status, 200);
    EXPECT_EQ(n.Result(n.neighbour, "orderStatus",
                       {{"partnerCode", small::Nuri},
                        {"orderCode", "UNDERWAY"},
                        {"orderStatus", int(local_backend::OrderStatus::CANCELLED_BY_USER)},
                        {"cancellationReason", "Vazgeçtim"}}),
              "SUCCESS");
    EXPECT_EQ(n.Accounts("delete", {{"idToken", leaving.idToken}}).status, 200);

    n.backend().DeleteFile("Images/Sprites/Banner/filler");
    EXPECT_FALSE(n.SignUp().id.isEmpty()) << "once room is made";
    EXPECT_THAT(reads.Stop(), Each(Lt(HonestMillis)));
}

} // namespace
