#include "bench/crowded_backend.h"

#include "cloud/client.h"
#include "local_backend/server/server.h"
#include "platform/network_transport.h"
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
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

constexpr int SignInLoops = 16;
constexpr int SlowConnections = 40;
constexpr auto SlowLinePause = std::chrono::seconds(2);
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

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

/// Each connection sends a header line every two seconds, and is opened again when the server drops it.
void SlowConnectionsLoop(int port, const std::atomic<bool>& isOver) {
    std::vector<int> sockets(SlowConnections, -1);
    for (int line = 0; !isOver; ++line) {
        for (int& socket : sockets) {
            const std::string text =
                socket < 0 ? "POST /v1/x HTTP/1.1\r\n" : "X-Line-" + std::to_string(line) + ": 1\r\n";
            if (socket < 0)
                socket = Connect(port);
            if (::send(socket, text.data(), text.size(), MSG_NOSIGNAL) < 0) {
                ::close(socket);
                socket = -1;
            }
        }
        for (auto waited = std::chrono::milliseconds(0); waited < SlowLinePause && !isOver; waited += ReadPause)
            std::this_thread::sleep_for(ReadPause);
    }
    for (const int socket : sockets)
        ::close(socket);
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
    neighbours.emplace_back(SlowConnectionsLoop, port, std::cref(isOver));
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

/// Sends all of `bytes`, and gives false once the server has closed the connection.
bool SendAll(int socket, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += size_t(count);
    }
    return true;
}

/// Reads and drops what comes until the server hangs up.
void Drain(int socket) {
    std::array<char, 64 * 1024> chunk{};
    while (::recv(socket, chunk.data(), chunk.size(), 0) > 0)
        ;
}

std::string Post(const std::string& target, const std::string& headers, const std::string& body) {
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Runs `attack` from a thread until `isOver`, again and again.
void Repeat(std::vector<std::thread>& threads, const std::atomic<bool>& isOver, std::function<void()> attack) {
    threads.emplace_back([&isOver, attack = std::move(attack)] {
        while (!isOver)
            attack();
    });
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
    const std::string key = "?key=" + settings.apiKey.toStdString();
    const std::string documents = "/v1/projects/" + settings.projectId.toStdString() + "/databases/(default)/documents";

    // A registered account, for an anonymous one keeps no files, with a large document and a large file of its own.
    Poster poster(port);
    const std::string signUp =
        Post("/identitytoolkit.googleapis.com/v1/accounts:signUp" + key, "Content-Type: application/json\r\n",
             R"({"email":"saldiran@ornek.com","password":"a password","returnSecureToken":true})");
    std::string session;
    {
        const int socket = Connect(port);
        SendAll(socket, signUp);
        std::array<char, 64 * 1024> chunk{};
        for (ssize_t count; (count = ::recv(socket, chunk.data(), chunk.size(), 0)) > 0;)
            session.append(chunk.data(), size_t(count));
        ::close(socket);
    }
    const auto sessionJson = codec::ParseJson(QByteArray::fromStdString(session.substr(session.find("\r\n\r\n") + 4)));
    const std::string id = codec::MemberText(sessionJson.value_or(nullptr), "localId").toStdString();
    const std::string token = codec::MemberText(sessionJson.value_or(nullptr), "idToken").toStdString();
    if (id.empty())
        throw std::runtime_error("The attacker could not sign up.");
    const std::string bearer = "Authorization: Bearer " + token + "\r\n";
    const std::string own = documents + "/users/" + id + "/timestamps/large";
    const codec::Json write = {
        {"writes",
         codec::Json::array({{{"update",
                               {{"name", own.substr(4)},
                                {"fields", {{"value", {{"stringValue", std::string(450 * 1024, 'x')}}}}}}}}})}};
    poster.Post(documents + ":commit", codec::WriteJson(write).toStdString());
    const std::string file = "users/" + id + "/large";
    const std::string upload = "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\n"
                               "Content-Type: application/octet-stream\r\n\r\n" +
                               std::string(LargeBytes - 200, 'f') + "\r\n--b--\r\n";
    {
        const int socket = Connect(port);
        SendAll(socket, Post("/v0/b/" + settings.storageBucket.toStdString() +
                                 "/o?name=" + QUrl::toPercentEncoding(QString::fromStdString(file)).toStdString(),
                             "Content-Type: multipart/related; boundary=b\r\nX-Goog-Upload-Protocol: multipart\r\n"
                             "Authorization: Firebase " +
                                 token + "\r\n",
                             upload));
        Drain(socket);
        ::close(socket);
    }

    std::string chunks;
    for (qsizetype index = 0; index < LargeBytes / 6; ++index)
        chunks += "1\r\nx\r\n";
    const std::string oneByteChunks = "POST " + documents +
                                      ":batchGet HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                      chunks + "0\r\n\r\n";
    std::string keys = "{";
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int index = 0; index < KeyCount; ++index)
        keys += std::string(index ? ",\"" : "\"") + letters[index % 52] + letters[index / 52 % 52] +
                letters[index / 52 / 52] + "\":0";
    keys += "}";
    const std::string manyKeys = Post(documents + ":batchGet", "Content-Type: application/json\r\n", keys);
    codec::Json names = codec::Json::array();
    for (int index = 0; index < 500; ++index)
        names.push_back(own.substr(4));
    const std::string twice = Post(documents + ":batchGet", "Content-Type: application/json\r\n" + bearer,
                                   codec::WriteJson({{"documents", names}}).toStdString());
    const std::string whole = Post("/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword" + key,
                                   "Content-Type: application/json\r\n", std::string(LargeBytes, ' '));
    const std::string download = "GET /v0/b/" + settings.storageBucket.toStdString() + "/o/" +
                                 QUrl::toPercentEncoding(QString::fromStdString(file)).toStdString() +
                                 "?alt=media HTTP/1.1\r\nConnection: close\r\nAuthorization: Firebase " + token +
                                 "\r\n\r\n";

    std::atomic<bool> isOver = false;
    std::atomic<long> signIns = 0;
    std::vector<std::thread> attackers;
    const auto stop = qScopeGuard([&] {
        isOver = true;
        for (std::thread& attacker : attackers)
            attacker.join();
    });
    // The password workers kept busy, as in the crowd above.
    for (int number = 0; number < SignInLoops; ++number)
        attackers.emplace_back(SignInLoop, port, settings.apiKey, number, std::cref(isOver), std::ref(signIns));
    const auto sendAndRead = [port](const std::string& request) {
        const int socket = Connect(port);
        SendAll(socket, request);
        Drain(socket);
        ::close(socket);
    };
    // Sends, waits without reading for as long as a client may, then reads.
    const auto sendAndStall = [port, &isOver](const std::string& request) {
        const int socket = Connect(port);
        SendAll(socket, request);
        for (int waited = 0; waited < 50 && !isOver; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Drain(socket);
        ::close(socket);
    };
    for (int stream = 0; stream < ChunkStreams; ++stream)
        Repeat(attackers, isOver, [&] { sendAndRead(oneByteChunks); });
    for (int client = 0; client < KeyClients; ++client)
        Repeat(attackers, isOver, [&] { sendAndRead(manyKeys); });
    for (int batch = 0; batch < UnreadBatches; ++batch)
        Repeat(attackers, isOver, [&] { sendAndStall(twice); });
    for (int request = 0; request < WholeRequests; ++request)
        Repeat(attackers, isOver, [&] { sendAndRead(whole); });
    for (int request = 0; request < UnreadFiles; ++request)
        Repeat(attackers, isOver, [&] { sendAndStall(download); });
    attackers.emplace_back([port, &isOver] {
        std::vector<int> sockets(Tricklers, -1);
        while (!isOver) {
            for (int& socket : sockets) {
                if (socket < 0)
                    socket = Connect(port);
                if (!SendAll(socket, "P")) {
                    ::close(socket);
                    socket = -1;
                }
            }
            std::this_thread::sleep_for(TricklePause);
        }
        for (const int socket : sockets)
            ::close(socket);
    });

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
