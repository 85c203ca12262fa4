#include "bench/crowded_backend.h"

#include "cloud/client.h"
#include "local_backend/server.h"
#include "platform/network_transport.h"
#include "support/small_catalogue.h"
#include "support/test_machine.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// Signs up once, then signs in again and again, as a neighbour's script would.
void SignInLoop(int port, const QString& apiKey, int number, const std::atomic<bool>& isOver,
                std::atomic<long>& signIns) {
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(std::chrono::seconds(60));
    const std::string account = codec::WriteJson({{"email", "komsu" + QString::number(number) + "@ornek.com"},
                                                  {"password", "a password"},
                                                  {"returnSecureToken", true}})
                                    .toStdString();
    const std::string key = "?key=" + apiKey.toStdString();
    http.Post("/identitytoolkit.googleapis.com/v1/accounts:signUp" + key, account, "application/json");
    while (!isOver) {
        const auto reply = http.Post("/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword" + key, account,
                                     "application/json");
        if (reply && reply->status == 200)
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
