#include "emulator_fixture.h"

#include "codec/hashes.h"
#include "gateway/operation.h"
#include "gateway/www_controller.h"
#include "support/small_catalogue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QUuid>

using codec::Json;

namespace {

cloud::BackendSettings EmulatorSettings() {
    const auto settings = cloud::BackendSettings::Load(TAVRIN_EMULATORS "/backend.json");
    // Thrown from the constructor's initialisers, so a test without emulators fails at once with
    // this reason.
    if (settings.isFaulted())
        throw std::runtime_error("The emulators have not been started (ctest starts them for these tests): " +
                                 settings.fault().message.toStdString());
    return settings.value();
}

bool IsAt(const QUrl& url, const QUrl& emulator) {
    return url.scheme() == "http" && url.host() == emulator.host() && url.port() == emulator.port();
}

} // namespace

EmulatorTest::EmulatorTest() : settings(EmulatorSettings()), documents(settings.projectId) {
    documents.documents = SmallCatalogue(phone.machine.clock.epochMillis()).documents;
    _realTime.start();
    phone.machine.clock.advanced = [this] { _KeepPace(); };
    phone.machine.transport.server = [this](const platform::HttpRequest& request, platform::HttpCompletion answer) {
        if (documents.IsFor(request))
            return answer(documents.Answer(request));
        // Keeps a wrongly configured test from reaching a public service: scheme, host and port
        // must all match an emulator.
        if (std::ranges::none_of(settings.emulators, [&](const QUrl& at) { return IsAt(request.url, at); }))
            return answer({.error = "Only the emulators may be asked."});
        _network.Send(request, [this, request, answer](const platform::HttpResponse& response) {
            _exchanges.push_back({request, response});
            answer(response);
        });
    };
    Launch();
}

void EmulatorTest::Launch() {
    phone.Launch([this](engine::SceneObject& root) {
        // Client and state are built anew, so what a second run knows must come from the phone or
        // from the services. Settings, documents and the recorded exchanges stay.
        root.Add<FirebaseController>(client.emplace(phone.device(), settings), state.emplace());
        root.Add<WWWController>();
    });
    phone.WaitUntil([] { return *WWWController::IsReady; }, "the picture cache");
}

QString EmulatorTest::Text(const QString& code) {
    // An empty text would make a comparison with an empty failure pass, so it is reported here.
    EXPECT_NE(TextOf(code), "") << code.toStdString();
    return TextOf(code);
}

QString EmulatorTest::NewEmail() {
    // The emulators serve all tests of a session, and accounts left by one test are still there
    // for the next.
    return QUuid::createUuid().toString(QUuid::Id128) + "@ornek.com";
}

void EmulatorTest::Visit() {
    // The address is put into the state before the operations run, as SaveAddresses is given just
    // a title and a street line.
    state->user.emplace().AddAddress(
        {small::Istanbul, "İstanbul", small::Kadikoy, "Kadıköy", small::Caferaga, "Caferağa"});
    ASSERT_EQ(Run(&FirebaseController::Anonymous), Ok);
    ASSERT_EQ(Run(&FirebaseController::SaveAddresses, "Ev", "Moda Cad. 1"), Ok);
}

void EmulatorTest::Register(const QString& email) {
    Visit();
    ASSERT_EQ(Run(&FirebaseController::Register, email, Typed), Ok);
}

void EmulatorTest::Skip(double seconds) {
    // Counted before the clock moves, because moving it runs _KeepPace, which would otherwise wait
    // out the skipped time for real.
    _skipped += seconds;
    phone.machine.clock.Advance(seconds);
}

bool EmulatorTest::HasAccount(const QString& id) {
    return _Ask("projects/" + settings.projectId + "/accounts:lookup", {{"localId", {id}}}, true).contains("users");
}

std::optional<QString> EmulatorTest::AccountIdOf(const QString& email) {
    const Json reply = _Ask("projects/" + settings.projectId + "/accounts:lookup", {{"email", {email}}}, true);
    return reply.contains("users") ? std::optional(codec::MemberText(reply["users"][0], "localId")) : std::nullopt;
}

void EmulatorTest::DeleteAccount(const QString& id) {
    _Ask("projects/" + settings.projectId + "/accounts:delete", {{"localId", id}}, true);
}

bool EmulatorTest::TakesPassword(const QString& email, const QString& password) {
    const Json body = {{"email", email}, {"password", password}, {"returnSecureToken", true}};
    // Asks as an ordinary client with the password as given, with no hashing in between. A refusal
    // carries no idToken.
    return _Ask("accounts:signInWithPassword?key=" + settings.apiKey, body, false).contains("idToken");
}

bool EmulatorTest::Eventually(const std::function<bool()>& condition) {
    // The condition is tested before the time limit, so it is tried at least once and once more
    // just before giving up.
    for (const QDeadlineTimer patience(std::chrono::seconds(10)); !condition(); QThread::msleep(50)) {
        if (patience.hasExpired())
            return false;
    }
    return true;
}

std::vector<EmulatorTest::Exchange> EmulatorTest::Exchanges(const QString& part) const {
    std::vector<Exchange> chosen;
    // Gives copies from all runs of this test, so a count after a second Launch includes the first
    // run's requests.
    std::ranges::copy_if(_exchanges, std::back_inserter(chosen),
                         [&](const Exchange& exchange) { return exchange.request.url.toString().contains(part); });
    return chosen;
}

Json EmulatorTest::_Ask(const QString& path, const Json& body, bool isAdministrator) {
    platform::HttpRequest request{.method = "POST",
                                  .url = settings.emulators.value("auth").toString() +
                                         "/identitytoolkit.googleapis.com/v1/" + path,
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = codec::WriteJson(body)};
    // The emulator accepts this fixed header as its administrator, which lookups by id or address
    // need.
    if (isAdministrator)
        request.headers["Authorization"] = "Bearer owner";
    std::optional<platform::HttpResponse> answer;
    _network.Send(request, [&](const platform::HttpResponse& response) { answer = response; });
    // The reply arrives through Qt's event loop, so events must be processed while waiting;
    // sleeping alone would never see it.
    for (const QDeadlineTimer patience(std::chrono::seconds(30)); !answer; QThread::msleep(1)) {
        if (patience.hasExpired())
            throw std::runtime_error("The authentication emulator does not answer.");
        QCoreApplication::processEvents();
    }
    return codec::ParseJson(answer->body).value_or(Json());
}

void EmulatorTest::_KeepPace() {
    QCoreApplication::processEvents();
    // Skipped time is left out of the comparison. With the clock at 3602 seconds after a skip of
    // 3600, and 1.5 real seconds gone, 2 is more than 1.5 and it waits half a second. Without this
    // the app's time limits would run out before a real reply could arrive.
    while (phone.machine.clock.seconds() - _skipped > _realTime.elapsed() / 1000.0) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}
