#include "bench/crowded_backend.h"

#include "cloud/client.h"
#include "local_backend/server/server.h"
#include "platform/network_transport.h"
#include "support/crowd.h"
#include "support/raw_connection.h"
#include "support/small_catalogue.h"
#include "support/test_machine.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

constexpr int SignInLoops = 16;
constexpr int SlowConnections = 40;
constexpr auto SlowLinePause = std::chrono::milliseconds(2000);
constexpr auto Duration = std::chrono::seconds(30);
constexpr auto ReadPause = std::chrono::milliseconds(50);
constexpr auto Patience = std::chrono::minutes(1);

namespace beast = boost::beast;
namespace http = beast::http;

/// One connection that posts JSON and reads each reply whole, opened again when it fails.
class Poster {
public:
    explicit Poster(int port) : _port(port) {}

    /// The reply's status, or 0 when none came.
    unsigned Post(const std::string& target, const std::string& body) {
        beast::error_code failure;
        if (!_stream.socket().is_open())
            _stream.connect({boost::asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(_port)},
                            failure);
        http::request<http::string_body> request(http::verb::post, target, 11, body);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        request.prepare_payload();
        http::response<http::string_body> reply;
        if (!failure)
            http::write(_stream, request, failure);
        if (!failure)
            http::read(_stream, _buffer, reply, failure);
        if (failure || !reply.keep_alive()) {
            _stream.close();
            _buffer.clear();
        }
        return failure ? 0 : reply.result_int();
    }

private:
    int _port;
    boost::asio::io_context _io;
    beast::tcp_stream _stream{_io};
    beast::flat_buffer _buffer;
};

/// Signs up once, then signs in again and again, as a neighbour's script would.
void SignInLoop(int port, const QString& apiKey, int number, const std::atomic<bool>& isOver,
                std::atomic<long>& signIns) {
    Poster http(port);
    const std::string account = codec::WriteJson({{"email", "komsu" + QString::number(number) + "@ornek.com"},
                                                  {"password", "a password"},
                                                  {"returnSecureToken", true}})
                                    .toStdString();
    const std::string key = "?key=" + apiKey.toStdString();
    http.Post("/identitytoolkit.googleapis.com/v1/accounts:signUp" + key, account);
    while (!isOver) {
        if (http.Post("/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword" + key, account) == 200)
            ++signIns;
    }
}

/// The app's client over real HTTP.
class App {
public:
    explicit App(const QString& settingsFile) : _client(_device, cloud::BackendSettings::Load(settingsFile).value()) {}

    template <class Value>
    cloud::Result<Value> Await(const std::function<void(cloud::Completion<Value>)>& start) {
        std::optional<cloud::Result<Value>> result;
        start([&](const cloud::Result<Value>& outcome) { result = outcome; });
        for (const Stopwatch waiting; !result;) {
            if (waiting.millis() > double(std::chrono::milliseconds(Patience).count()))
                throw std::runtime_error("A request beside the neighbours had no answer for a minute.");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            _device.dispatcher.RunDue();
        }
        return *result;
    }

    cloud::Client& client() { return _client; }

private:
    TestMachine _machine;
    platform::SystemClock _clock;
    platform::NetworkTransport _network;
    platform::Device _device{_machine.profile, _clock, _network, _machine.system};
    cloud::Client _client;
};

} // namespace

CrowdedBackend TimeReadsBesideNeighbours() {
    const QTemporaryDir data;
    local_backend::Server server({.dataFolder = data.path()}, SmallCatalogue);
    const int port = QUrl(server.origin()).port();
    App app(data.filePath("backend.json"));
    const auto account = app.Await<cloud::Account>(
        [&](auto done) { app.client().accounts().Create("okur@ornek.com", "a password", done); });
    if (account.isFaulted())
        throw std::runtime_error("The reader could not register.");
    const cloud::DocumentPath path{"users", account.value().id};

    std::atomic<bool> isOver = false;
    std::atomic<long> signIns = 0;
    std::vector<std::thread> neighbours;
    const auto stop = qScopeGuard([&] {
        isOver = true;
        for (std::thread& neighbour : neighbours)
            neighbour.join();
    });
    for (int number = 0; number < SignInLoops; ++number)
        neighbours.emplace_back(SignInLoop, port, server.backend().settings().apiKey, number, std::cref(isOver),
                                std::ref(signIns));
    // Each sends a header line every two seconds.
    Crowd slow(port);
    slow.Trickle({.start = "POST /v1/x HTTP/1.1\r\n",
                  .piece = "X-Line: 1\r\n",
                  .connections = SlowConnections,
                  .pause = SlowLinePause,
                  .delay = SlowLinePause});
    // Until every neighbour has signed up and signs in.
    for (const Stopwatch waiting; signIns < SignInLoops; QThread::msleep(10)) {
        if (waiting.millis() > double(std::chrono::milliseconds(Patience).count()))
            throw std::runtime_error("The neighbours could not sign in for a minute.");
    }

    CrowdedBackend result{};
    const long signInsBefore = signIns;
    const Stopwatch running;
    while (running.millis() < double(std::chrono::milliseconds(Duration).count())) {
        const Stopwatch read;
        if (app.Await<cloud::Snapshot>([&](auto done) { app.client().documents().Get(path, done); }).isFaulted())
            throw std::runtime_error("A read failed beside the neighbours.");
        result.reads.Add(read.millis());
        QThread::msleep(ReadPause.count());
    }
    result.signInsPerSecond = double(signIns - signInsBefore) / (running.millis() / 1000);
    return result;
}

namespace {

constexpr auto AttackDuration = std::chrono::seconds(30);
constexpr qsizetype LargeBytes = 8 * 1024 * 1024 - 1024;
constexpr int ChunkStreams = 6;
constexpr int KeyClients = 2;
constexpr int KeyCount = 65'000;
constexpr int UnreadBatches = 6;
constexpr int WholeRequests = 120;
constexpr int UnreadFiles = 200;
constexpr int Tricklers = 520;
constexpr auto TricklePause = std::chrono::milliseconds(200);
/// As long as a client may wait before it reads.
constexpr auto LateReading = std::chrono::milliseconds(5000);
/// Replies of 2.7 MB, small enough for the system to take whole into a send buffer, to readers who read nothing.
constexpr int UnreadLargeBatches = 1000;
constexpr auto UnreadPause = std::chrono::milliseconds(8000);
constexpr int UnreadReceiveBytes = 4096;
/// Headers of which a byte comes every 4.9 s, just within the time that an idle connection may keep its slot.
constexpr int CreepingHeaders = 1100;
constexpr auto CreepPause = std::chrono::milliseconds(4900);
/// Loops on a `batchGet` of 3.6 MB, read whole or reset as soon as the reply begins.
constexpr int HeavyLoops = 300;
constexpr int HeavyResets = 100;
/// Loops on a commit of many writes to one large document, each with a mask of one field.
constexpr int CommitLoops = 2;
constexpr int MaskedWrites = 500;

/// An account of an attacker's own, with an e-mail address, signed up over a connection of its own.
struct Attacker {
    QByteArray id;
    QByteArray token;
    QByteArray bearer;
};

Attacker SignUp(int port, const QByteArray& key, const QString& email) {
    RawConnection wire(port);
    wire.Write(
        WholeRequest("/identitytoolkit.googleapis.com/v1/accounts:signUp" + key, {"Content-Type: application/json\r\n"},
                     codec::WriteJson({{"email", email}, {"password", "a password"}, {"returnSecureToken", true}})));
    const codec::Json session = wire.Read().json();
    const QByteArray token = codec::MemberText(session, "idToken").toUtf8();
    if (token.isEmpty())
        throw std::runtime_error("An attacker could not sign up.");
    return {codec::MemberText(session, "localId").toUtf8(), token, "Authorization: Bearer " + token + "\r\n"};
}

/// Sends `request` on a connection of its own, and throws unless it is answered with 200.
void Require(int port, const QByteArray& request, const char* what) {
    RawConnection wire(port);
    wire.Write(request);
    if (const Answer answer = wire.Read(); answer.status != 200)
        throw std::runtime_error(std::string("An attacker's ") + what +
                                 " was refused: " + answer.error().toStdString());
}

QByteArray Commit(const QByteArray& documents, const Attacker& attacker, const codec::Json& writes) {
    return WholeRequest("/v1/" + documents + ":commit", {"Content-Type: application/json\r\n", attacker.bearer},
                        codec::WriteJson({{"writes", writes}}));
}

QByteArray BatchGet(const QByteArray& documents, const Attacker& attacker, const codec::Json& names) {
    return WholeRequest("/v1/" + documents + ":batchGet", {"Content-Type: application/json\r\n", attacker.bearer},
                        codec::WriteJson({{"documents", names}}));
}

codec::Json Masked(const std::string& name, const std::string& field, const codec::Json& value) {
    return {{"update", {{"name", name}, {"fields", {{"value", {{"mapValue", {{"fields", {{field, value}}}}}}}}}}},
            {"updateMask", {{"fieldPaths", {"value." + field}}}}};
}

/// Documents of the attacker's own of `bytes` each, written in parts, for a body may have only 512 KB: their names.
codec::Json LargeDocuments(int port, const QByteArray& documents, const Attacker& attacker, int count,
                           qsizetype bytes) {
    constexpr qsizetype PartBytes = 300 * 1024;
    codec::Json names = codec::Json::array();
    for (int index = 0; index < count; ++index) {
        names.push_back(
            (documents + "/users/" + attacker.id + "/timestamps/large" + QByteArray::number(index)).toStdString());
        for (qsizetype part = 0; part * PartBytes < bytes; ++part) {
            const codec::Json text = {{"stringValue", std::string(std::min(PartBytes, bytes - part * PartBytes), 'x')}};
            Require(port,
                    Commit(documents, attacker,
                           codec::Json::array({Masked(names.back(), "part" + std::to_string(part), text)})),
                    "document");
        }
    }
    return names;
}

/// The attackers open thousands of connections, more than Debian lets a process have by default.
void RaiseDescriptorLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

long PeakKilobytes(qint64 process) {
    QFile status("/proc/" + QString::number(process) + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

} // namespace

AttackedBackend TimeReadsBesideAttacks() {
    RaiseDescriptorLimit();
    const QTemporaryDir data;
    QProcess serving;
    serving.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serving.start(QCoreApplication::applicationDirPath() + "/tavrin-backend", {"serve", "--data", data.path()});
    const auto stopServing = qScopeGuard([&] {
        serving.terminate();
        serving.waitForFinished();
    });
    const QString settingsPath = data.filePath("backend.json");
    for (const Stopwatch waiting; !QFile::exists(settingsPath); QThread::msleep(10)) {
        if (waiting.millis() > double(std::chrono::milliseconds(Patience).count()) ||
            serving.state() == QProcess::NotRunning)
            throw std::runtime_error("The served backend did not start.");
    }
    const cloud::BackendSettings settings = cloud::BackendSettings::Load(settingsPath).value();
    const int port = settings.origin.port();
    App app(settingsPath);
    const auto account = app.Await<cloud::Account>(
        [&](auto done) { app.client().accounts().Create("okur@ornek.com", "a password", done); });
    if (account.isFaulted())
        throw std::runtime_error("The reader could not register.");
    const cloud::DocumentPath path{"users", account.value().id};
    const QByteArray key = "?key=" + settings.apiKey.toUtf8();
    const QByteArray documents = "projects/" + settings.projectId.toUtf8() + "/databases/(default)/documents";

    // Two registered attackers, for an anonymous account keeps no files, with large documents and a large file.
    const Attacker first = SignUp(port, key, "saldirgan1@ornek.com");
    const Attacker second = SignUp(port, key, "saldirgan2@ornek.com");
    const codec::Json unread = LargeDocuments(port, documents, first, 3, 900 * 1024);
    const codec::Json heavy = LargeDocuments(port, documents, second, 8, 450 * 1024);
    const QByteArray file = QUrl::toPercentEncoding("users/" + first.id + "/large");
    const QByteArray upload = "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\n"
                              "Content-Type: application/octet-stream\r\n\r\n" +
                              QByteArray(LargeBytes - 200, 'f') + "\r\n--b--\r\n";
    Require(port,
            WholeRequest("/v0/b/" + settings.storageBucket.toUtf8() + "/o?name=" + file,
                         {"Content-Type: multipart/related; boundary=b\r\n", "X-Goog-Upload-Protocol: multipart\r\n",
                          "Authorization: Firebase " + first.token + "\r\n"},
                         upload),
            "file");

    QByteArray chunks;
    for (qsizetype index = 0; index < LargeBytes / 6; ++index)
        chunks += "1\r\nx\r\n";
    const QByteArray oneByteChunks = Head("/v1/" + documents + ":batchGet", {Chunked}) + chunks + "0\r\n\r\n";
    QByteArray keys = "{";
    const QByteArray letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int index = 0; index < KeyCount; ++index)
        keys += QByteArray(index ? ",\"" : "\"") + letters[index % 52] + letters[index / 52 % 52] +
                letters[index / 52 / 52] + "\":0";
    keys += "}";
    const QByteArray manyKeys =
        WholeRequest("/v1/" + documents + ":batchGet", {"Content-Type: application/json\r\n"}, keys);
    codec::Json sameName = codec::Json::array();
    for (int index = 0; index < 500; ++index)
        sameName.push_back(unread[0]);
    const QByteArray twice = BatchGet(documents, first, sameName);
    const QByteArray whole = WholeRequest("/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword" + key,
                                          {"Content-Type: application/json\r\n"}, QByteArray(LargeBytes, ' '));
    const QByteArray download = Head("/v0/b/" + settings.storageBucket.toUtf8() + "/o/" + file + "?alt=media",
                                     {"Authorization: Firebase " + first.token + "\r\n"}, "GET");
    codec::Json masked = codec::Json::array();
    for (int field = 0; field < MaskedWrites; ++field)
        masked.push_back(Masked(unread[0], "f" + std::to_string(field), {{"integerValue", std::to_string(field)}}));

    std::atomic<bool> isOver = false;
    std::atomic<long> signIns = 0;
    std::vector<std::thread> signingIn;
    const auto stop = qScopeGuard([&] {
        isOver = true;
        for (std::thread& thread : signingIn)
            thread.join();
    });
    // The password workers kept busy, as in the crowd above.
    for (int number = 0; number < SignInLoops; ++number)
        signingIn.emplace_back(SignInLoop, port, settings.apiKey, number, std::cref(isOver), std::ref(signIns));
    Crowd crowd(port);
    crowd.Loop(oneByteChunks, ChunkStreams);
    crowd.Loop(manyKeys, KeyClients);
    crowd.Stall(twice, UnreadBatches, LateReading);
    crowd.Loop(whole, WholeRequests);
    crowd.Stall(download, UnreadFiles, LateReading);
    crowd.Trickle({.start = "", .piece = "P", .connections = Tricklers, .pause = TricklePause});
    crowd.Stall(BatchGet(documents, first, unread), UnreadLargeBatches, UnreadPause, UnreadReceiveBytes);
    crowd.Trickle({.start = "POST /v1/x HTTP/1.1\r\nX-Creep: x",
                   .piece = "x",
                   .connections = CreepingHeaders,
                   .pause = CreepPause,
                   .delay = CreepPause});
    DeclareLargeBodies(crowd);
    crowd.Loop(BatchGet(documents, second, heavy), HeavyLoops);
    crowd.Loop(BatchGet(documents, second, heavy), HeavyResets, true);
    crowd.Loop(Commit(documents, first, masked), CommitLoops);

    AttackedBackend result{};
    for (const Stopwatch running; running.millis() < double(std::chrono::milliseconds(AttackDuration).count());) {
        const Stopwatch read;
        if (app.Await<cloud::Snapshot>([&](auto done) { app.client().documents().Get(path, done); }).isFaulted())
            throw std::runtime_error("A read failed beside the attacks.");
        result.reads.Add(read.millis());
        QThread::msleep(ReadPause.count());
    }
    result.peakMegabytes = double(PeakKilobytes(serving.processId())) / 1024;
    return result;
}
