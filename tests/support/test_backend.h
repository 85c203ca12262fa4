#pragma once

#include "cloud/backend_settings.h"
#include "local_backend/backend.h"
#include "local_backend/server/server.h"
#include "support/mishap.h"
#include "support/small_catalogue.h"
#include "support/test_machine.h"

#include <QHash>

#include <functional>
#include <limits>
#include <map>
#include <vector>

/// A request that a client sent.
struct SentRequest {
    /// One of "accounts ACTION", "token", "get PATH", "commit PATH PATH…", "call FUNCTION", "address FILE",
    /// "download FILE" and "upload FILE".
    QString summary;
    QString arguments; ///< Of a function, deciphered.
    platform::HttpRequest http;
};

/// The local backend at the far end of a test machine's network and on its clock: in this process, or served on
/// loopback and reached over real HTTP, as the program reaches it. Unless a mishap delays it, an answer arrives with
/// the next run of the dispatcher. The machine must outlive this object.
class TestBackend {
public:
    using Predicate = std::function<bool(const SentRequest&)>;
    static constexpr int Always = std::numeric_limits<int>::max();
    enum class Reach { InProcess, OverHttp };

    explicit TestBackend(TestMachine& machine) : TestBackend(machine, SmallCatalogue(machine.clock.epochMillis())) {}
    /// With no `dataFolder`, the data lives in memory.
    TestBackend(TestMachine& machine, const local_backend::Catalogue& catalogue, const QString& dataFolder = {},
                Reach reach = Reach::InProcess);
    ~TestBackend();

    /// Decides on each request that no injected mishap befalls.
    std::function<Mishap(const SentRequest&)> weather;
    /// Where every request that reaches the backend is handled: by the backend's handler, or by the server, which a
    /// request then reaches on a connection of its own. A test may wrap it, to watch or to plant a fault.
    std::function<local_backend::Reply(const local_backend::Request&)> handle;

    /// The backend itself: its documents, files, accounts, invitations and kitchen.
    local_backend::Backend* operator->() { return _backend; }
    /// The port that it is served on; 0 for one in process.
    int port() const;

    cloud::BackendSettings settings() const;
    const QString& lastSmsCode() const { return _lastSmsCode; }
    /// The last code sent to that number; empty for none.
    QString SmsCodeFor(const QString& phone) const { return _smsCodes.value(phone); }

    /// How far the backend's wall clock is ahead of the machine's.
    void SetClockAhead(double millis) { _millisAhead = millis; }

    /// Lets `mishap` befall the next `times` requests that `chosen` picks. Of two that pick one, the later holds.
    void Inject(Predicate chosen, Mishap mishap, int times = Always);
    /// Picks the requests whose summary begins with a match of `pattern`: "call order", "get users/.*/secret".
    void Inject(const QString& pattern, Mishap mishap, int times = Always);
    /// Spares all later requests.
    void Mend() { _rules.clear(); }
    /// A function's reply that holds `reply`, properly enciphered.
    Mishap FunctionReply(const codec::Json& reply) const;

    /// The requests so far whose summary begins with a match of `pattern`, whatever became of them.
    std::vector<SentRequest> Sent(const QString& pattern = {}) const;

private:
    struct Rule {
        Predicate chosen;
        Mishap mishap;
        int timesLeft;
    };

    void _Receive(const platform::HttpRequest& request, platform::HttpCompletion answer);
    Mishap _TakeMishap(const SentRequest& request);
    platform::HttpResponse _Handle(const platform::HttpRequest& request);
    void _After(double seconds, std::function<void()> step);
    void _RunDue();

    TestMachine& _machine;
    QString _lastSmsCode;
    QHash<QString, QString> _smsCodes;
    double _millisAhead = 0;
    std::optional<local_backend::Backend> _inProcess;
    std::optional<local_backend::Server> _server;
    local_backend::Backend* _backend = nullptr;
    std::vector<Rule> _rules;
    std::vector<SentRequest> _sent;
    std::multimap<double, std::function<void()>> _delayed;
};
