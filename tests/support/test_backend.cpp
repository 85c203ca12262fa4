/*
 * Plays the far end of a test machine's network. A request from the transport is summed up in a
 * line of text, logged and matched with a mishap, then handed to the backend through `handle`; the
 * mishap may alter the reply, hold it back or drop it. Delays run on the machine's clock, so
 * delayed steps wait in `_delayed` until the clock is advanced. The constructor hooks the object
 * into the transport and the clock, and the destructor unhooks it.
 */
#include "support/test_backend.h"

#include "support/transport.h"
#include "support/wire.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <ranges>

using codec::Json;
using codec::Member;
using codec::MemberText;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

/// For a backend in process nothing listens there: the test transport takes every request.
constexpr const char* Origin = "http://127.0.0.1:8750";

// A read lists its paths under "documents", a commit under "writes", where a write names its
// document in "update" or in "delete"; joining both texts gives whichever is there. The path is
// cut after the first "/documents/": "projects/p/databases/d/documents/users/7" becomes "users/7".
QString DocumentsIn(const Json& body) {
    QStringList paths;
    for (const Json& name : Member(body, "documents"))
        paths << name.get<QString>();
    for (const Json& write : Member(body, "writes"))
        paths << MemberText(Member(write, "update"), "name") + MemberText(write, "delete");
    for (QString& path : paths)
        path = path.section("/documents/", 1);
    return paths.join(' ');
}

QString Summary(const QUrl& url, const Json& body) {
    const QString path = url.path();
    const QUrlQuery query(url);
    if (path.startsWith("/identitytoolkit"))
        return "accounts " + path.section(':', -1);
    if (path.startsWith("/securetoken"))
        return "token";
    if (path.startsWith("/v1/"))
        return (path.endsWith(":commit") ? "commit " : "get ") + DocumentsIn(body);
    // Must come before the test for "/v0/", or an upload to such a path would be summed up as an
    // "address".
    if (query.hasQueryItem("name"))
        return "upload " + query.queryItemValue("name", QUrl::FullyDecoded);
    if (path.startsWith("/v0/"))
        return (query.hasQueryItem("alt") ? "download " : "address ") + path.section("/o/", 1);
    return "call " + path.section('/', -1);
}

// A body that is no JSON counts as null, so the request still gets a summary, with no arguments.
SentRequest Describe(const HttpRequest& request, const QString& passPhrase) {
    const Json body = codec::ParseJson(request.body).value_or(nullptr);
    SentRequest sent{.summary = Summary(request.url, body), .http = request};
    if (body.contains("data"))
        sent.arguments = wire::Unsealed(passPhrase, MemberText(body, "data"));
    return sent;
}

TestBackend::Predicate Matching(const QString& pattern) {
    // The group makes the anchor hold for every alternative: in "get a|call b" it would otherwise
    // bind "get a" alone. An empty pattern matches all requests.
    return [start = QRegularExpression("^(?:" + pattern + ')')](const SentRequest& request) {
        return request.summary.contains(start);
    };
}

} // namespace

TestBackend::TestBackend(TestMachine& machine, const local_backend::Catalogue& catalogue, const QString& dataFolder,
                         Reach reach)
    : _machine(machine) {
    // Its clock and its text messages are called from the server's threads while this one waits for the reply.
    const local_backend::Options options{
        .dataFolder = dataFolder,
        .clock = [this] { return _machine.clock.epochMillis() + _millisAhead; },
        .sendSms = [this](const QString& phone, const QString& code) { _lastSmsCode = _smsCodes[phone] = code; },
        .passwordRounds = 1};
    if (reach == Reach::OverHttp) {
        _backend = &_server.emplace(options).backend();
        // The port is read once, here, so the server must already be in place.
        handle = [port = port()](const local_backend::Request& request) {
            const Answer answer = OverHttp(port).Send(request);
            return local_backend::Reply{.status = answer.status, .body = answer.body};
        };
    } else {
        _backend = &_inProcess.emplace(options);
        handle = [this](const local_backend::Request& request) { return _backend->Handle(request); };
    }
    _backend->LayIn(catalogue);
    // Both hooks keep a pointer to this object, which therefore must not move while they are set.
    machine.transport.server = std::bind_front(&TestBackend::_Receive, this);
    machine.clock.advanced = [this] { _RunDue(); };
}

// The machine lives on, and its next request or clock step would otherwise call into a destroyed
// object. Steps still delayed are dropped unrun.
TestBackend::~TestBackend() {
    _machine.transport.server = nullptr;
    _machine.clock.advanced = nullptr;
}

cloud::BackendSettings TestBackend::settings() const {
    return cloud::BackendSettings::FromJson(_server ? _server->settingsFile()
                                                    : _backend->settings().FileContent(Origin))
        .value();
}

int TestBackend::port() const {
    return _server ? QUrl(_server->origin()).port() : 0;
}

void TestBackend::Inject(Predicate chosen, Mishap mishap, int times) {
    _rules.push_back({std::move(chosen), std::move(mishap), times});
}

void TestBackend::Inject(const QString& pattern, Mishap mishap, int times) {
    Inject(Matching(pattern), std::move(mishap), times);
}

Mishap TestBackend::FunctionReply(const Json& reply) const {
    return Mishap::Reply(codec::WriteJson({{"result", wire::Sealed(_backend->settings().passPhrase, reply)}}));
}

std::vector<SentRequest> TestBackend::Sent(const QString& pattern) const {
    std::vector<SentRequest> matching;
    std::ranges::copy_if(_sent, std::back_inserter(matching), Matching(pattern));
    return matching;
}

// The request is logged before its fate is decided, so `Sent` also lists those that never arrive.
// The mishap is chosen at sending time, even when the request is delayed.
void TestBackend::_Receive(const HttpRequest& request, platform::HttpCompletion answer) {
    const Mishap mishap = _TakeMishap(_sent.emplace_back(Describe(request, _backend->settings().passPhrase)));
    _After(mishap.requestDelay, [this, request, mishap, answer = std::move(answer)] {
        // When `alter` gives nothing, `answer` is never called and the client goes on waiting. A
        // request that doesn't reach the backend gives `alter` an empty response to work on.
        if (const auto response = mishap.alter(mishap.reachesBackend ? _Handle(request) : HttpResponse()))
            _After(mishap.replyDelay, [answer, response] { answer(*response); });
    });
}

// Goes from the newest rule to the oldest, and only the rule that is used loses a count. With a
// rule for two requests and a newer one for one, both picking everything, the first request gets
// the newer, the next two the older, and the fourth the weather.
Mishap TestBackend::_TakeMishap(const SentRequest& request) {
    for (Rule& rule : std::views::reverse(_rules)) {
        if (rule.timesLeft > 0 && rule.chosen(request)) {
            --rule.timesLeft;
            return rule.mishap;
        }
    }
    return weather ? weather(request) : Mishap();
}

HttpResponse TestBackend::_Handle(const HttpRequest& request) {
    const local_backend::Reply reply =
        handle({.method = request.method,
                .target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                .headers = request.headers,
                .body = request.body});
    return {.status = reply.status, .body = reply.body};
}

// The delay counts from the moment of this call. A request sent at 10 with delays of 2 and 3 is
// handled at 12 and answered at 15, but if the clock jumps from 10 to 20, it is handled at 20 and
// answered at 23.
void TestBackend::_After(double seconds, std::function<void()> step) {
    if (seconds > 0)
        _delayed.emplace(_machine.clock.seconds() + seconds, std::move(step));
    else
        step();
}

void TestBackend::_RunDue() {
    // A step is taken out before it runs, as it may itself add to `_delayed`. Steps due at the
    // same time run in the order in which they were added.
    while (!_delayed.empty() && _delayed.begin()->first <= _machine.clock.seconds())
        _delayed.extract(_delayed.begin()).mapped()();
}
