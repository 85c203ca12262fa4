/*
 * Puts the client and the local backend together over real HTTP. Requests are asynchronous, so
 * Await starts one and Until keeps events and the dispatcher going until its completion has run.
 * The two sides have separate clocks: the client lives in real time, while the server reads
 * `serverMillis`, which tests push forward to move orders along or to end tokens. Serve may be
 * called again within a test to restart the server on the same data folder with a new client.
 */
#include "cloud/client.h"
#include "codec/hashes.h"
#include "codec/invitation.h"
#include "codec/timestamp.h"
#include "local_backend/server/server.h"
#include "platform/files.h"
#include "platform/network_transport.h"
#include "support/printers.h"
#include "support/small_catalogue.h"
#include "support/test_machine.h"
#include "support/wire.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gmock/gmock.h>

#include <atomic>
#include <future>

using namespace cloud;
using codec::Json;
using codec::MemberText;

namespace {

const QString Email = "ayse@ornek.com";
const QString Phone = "5321234567";
const DocumentPath OrderPath{"partners", small::Nuri, "orders", "9AB12CD34"};

/// The client over real HTTP, against a served backend whose clock the test moves.
struct ServedBackend : testing::Test {
    ServedBackend() { Serve(); }

    void Serve() {
        // The client goes before the server it talks to, and the old server must be gone before a
        // new one opens the same data folder.
        client.reset();
        server.reset();
        server.emplace(
            local_backend::Options{.dataFolder = machine.folder.filePath("backend"),
                                   .clock = [this] { return serverMillis.load(); },
                                   .sendSms = [this](const QString&, const QString& code) { sms.set_value(code); },
                                   .isSynced = false,
                                   .passwordRounds = 1},
            SmallCatalogue);
        // The settings lie in the server's own data folder, so they can be loaded just after the
        // server has started. They carry the pass phrase and salts that both sides must share.
        BackendSettings settings = BackendSettings::Load(machine.folder.filePath("backend/backend.json")).value();
        // Frequent polling lets a listener hear of a change within a moment of real time.
        settings.pollSeconds = 0.01;
        client.emplace(device, settings);
    }

    void Until(const std::function<bool()>& condition) {
        // The two minutes are real time, whatever `serverMillis` says. Running out of patience
        // throws, which also ends a test from within helpers that return a value.
        for (const QDeadlineTimer patience(std::chrono::minutes(2)); !condition(); QThread::msleep(1)) {
            if (patience.hasExpired())
                throw std::runtime_error("Waited in vain.");
            // Both lines are needed: network replies arrive through Qt's event loop, and the
            // device's own work runs from its dispatcher.
            QCoreApplication::processEvents();
            device.dispatcher.RunDue();
        }
    }

    /// Starts a request with a completion, and waits for it.
    template <class Value>
    Result<Value> Await(const std::function<void(Completion<Value>)>& start) {
        // Empty means that the request has not ended. A fault fills it just as a value does, so
        // Await returns on failure too and leaves the judgement to the caller.
        std::optional<Result<Value>> result;
        start([&](const Result<Value>& outcome) { result = outcome; });
        Until([&] { return result.has_value(); });
        return *result;
    }

    Result<Account> Register(const QString& email) {
        return Await<Account>([&](auto done) { client->accounts().Create(email, "password", done); });
    }

    Result<Account> SignIn(const QString& email, const QString& password) {
        return Await<Account>([&](auto done) { client->accounts().SignIn(email, password, done); });
    }

    Result<Snapshot> Get(const DocumentPath& path) {
        return Await<Snapshot>([&](auto done) { client->documents().Get(path, done); });
    }

    Result<> Commit(const std::vector<Write>& writes) {
        // The type must be spelt out, as it cannot be deduced from a lambda; std::monostate is the
        // value of a Result<>.
        return Await<std::monostate>([&](auto done) { client->documents().Commit(writes, done); });
    }

    QByteArray Fetch(const QUrl& url) {
        const auto fetch = [&](auto done) {
            // The request carries no authorisation, so the address alone must be enough to fetch
            // the file. The status is not looked at: a refusal shows up as different bytes.
            device.http.Send({.url = url}, [done](const platform::HttpResponse& response) { done(response.body); });
        };
        return Await<QByteArray>(fetch).value();
    }

    /// The function's result code.
    QString Call(const QString& name, const Json& arguments) {
        const QString passPhrase = client->settings().passPhrase;
        // Arguments and reply are both sealed with the pass phrase from the settings; the caller
        // sees neither envelope.
        const QString envelope = wire::Sealed(passPhrase, arguments);
        const auto reply = Await<QString>([&](auto done) { client->functions().Call(name, envelope, done); });
        return MemberText(codec::ParseJson(wire::Unsealed(passPhrase, reply.value())).value(), "result");
    }

    /// Takes a newcomer all the way to an order of a pide, and gives their id.
    QString RegisterAndOrder() {
        const QString user = Register(Email).value().id;
        // The order further down names this address by its code "home" alone, so the full address
        // is stored first.
        const Json home = {{"code", "home"},
                           {"name", "Ev"},
                           {"cityCode", small::Istanbul},
                           {"districtCode", small::Kadikoy},
                           {"neighbourhoodCode", small::Caferaga},
                           {"details", "Lale Sok. No 4"}};
        EXPECT_FALSE(
            Commit({Write::Set({"users", user}, {{"activeAddressCode", "home"}, {"addresses", Json::array({home})}})})
                .isFaulted());

        const QString salt = client->settings().phoneSalt;
        EXPECT_EQ(Call("startVerification", {{"phone", Phone}}), "SUCCESS");
        // A promise gives out its future once and takes one value, so this method can run once in
        // a test, with one SMS.
        std::future<QString> code = sms.get_future();
        // Asking with a wait of zero keeps the event loop turning; a plain get() would block this
        // thread until the code came.
        Until([&] { return code.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_EQ(Call("finishVerification",
                       {{"phone", Phone}, {"sha256", codec::PhoneKey(Phone, salt)}, {"code", code.get()}}),
                  "SUCCESS");

        // The invitation is taken from the server object directly and not over HTTP. It is read
        // with the same salt as the phone key.
        const auto invitation = codec::Invitation::FromText(server->backend().IssueInvitation(), salt).value();
        EXPECT_EQ(Call("QR", {{"batchCode", invitation.batchCode},
                              {"partnerCode", invitation.partnerCode},
                              {"invitationCode", invitation.invitationCode}}),
                  "SUCCESS");

        const Json order = {{"code", OrderPath.last()},
                            {"address", {{"code", "home"}}},
                            {"restaurant", {{"code", small::Nuri}}},
                            {"orderItems", Json::array({{{"code", "line1"}, {"food", {{"code", small::Pide}}}}})},
                            {"paymentMethod", 0}};
        // The order travels as JSON text inside the JSON arguments, not as a nested object.
        EXPECT_EQ(Call("order", {{"order", codec::JsonText(order)},
                                 {"orderMini", "{}"},
                                 {"price", 245.0},
                                 {"orderCount", 1},
                                 {"cityCode", small::Istanbul}}),
                  "SUCCESS");
        return user;
    }

    TestMachine machine;
    platform::SystemClock clock;
    platform::NetworkTransport network;
    platform::Device device{machine.profile, clock, network, machine.system};
    // It is atomic because the server may read it from another thread. It and `sms` are declared
    // before the server, whose callbacks use them, and so outlive it; the client comes last and is
    // destroyed first.
    std::atomic<double> serverMillis = machine.clock.epochMillis();
    std::promise<QString> sms;
    std::optional<local_backend::Server> server;
    std::optional<Client> client;
};

} // namespace

TEST_F(ServedBackend, ANewcomerOrdersAndHearsTheOrderComplete) {
    const QString user = RegisterAndOrder();
    std::vector<int> statuses;
    const ListenerRegistration listening = client->documents().Listen(
        OrderPath, [&](const Snapshot& order) { statuses.push_back(order.data.value("orderStatus", -1)); });
    // A poll sees just the state of the moment, so each status must be heard before the clock
    // moves on. Pushing the clock through both steps at once could skip status 1.
    Until([&] { return statuses.size() == 1; });
    serverMillis += 21'000;
    Until([&] { return statuses.size() == 2; });
    // The server now refuses the listener's token, although by the client's clock it is still
    // good. The third status arrives only if the listener gets a new token and goes on.
    serverMillis += 3'600'000; // the token ends too
    Until([&] { return statuses.size() == 3; });

    EXPECT_THAT(statuses, testing::ElementsAre(0, 1, 4));
    // The 0 stands in for a missing reward, so its absence fails the comparison instead of
    // throwing.
    EXPECT_EQ(Get({"users", user, "rewards", small::Istanbul}).value().data.value(small::Nuri.toStdString(), 0), 200);
}

TEST_F(ServedBackend, ASecondUserIsRefusedTheFirstOnesData) {
    const QString first = RegisterAndOrder();
    // Registering makes the second user the current account, so the requests below are theirs.
    const QString second = Register("mehmet@ornek.com").value().id;
    for (const DocumentPath& path : {DocumentPath{"users", first}, {"users", first, "secret", "data"}, OrderPath})
        EXPECT_EQ(Get(path).fault().status, 403) << path.join('/').toStdString();

    const Json change = {{"activeAddressCode", "elsewhere"}};
    // The first write is to the user's own document and comes before the forbidden one. Its
    // absence afterwards shows that it was not applied ahead of the refusal.
    EXPECT_EQ(Commit({Write::Merge({"users", second}, change), Write::Merge({"users", first}, change)}).fault().status,
              403);
    EXPECT_FALSE(Get({"users", second}).value().exists) << "a batch is all or nothing";
}

TEST_F(ServedBackend, AccountsDataAndOrdersUnderWaySurviveARestart) {
    const QString user = RegisterAndOrder();
    // Ten minutes pass on the server's clock around the restart, enough for the order to stand at
    // 4 when it is read at the end.
    serverMillis += 600'000;
    Serve();

    EXPECT_EQ(SignIn(Email, "another password").fault().message, Accounts::WrongPassword);
    EXPECT_EQ(SignIn("nobody@ornek.com", "password").fault().message, Accounts::NoSuchAccount);
    // The new client has to sign in before it can read the user's data. The same id as before
    // shows that the account was kept and not made anew.
    EXPECT_EQ(SignIn(Email, "password").value().id, user);
    EXPECT_EQ(MemberText(Get({"users", user, "secret", "data"}).value().data, "phone"), Phone);
    EXPECT_EQ(Get(OrderPath).value().data.value("orderStatus", -1), 4);
}

TEST_F(ServedBackend, ALookupFindsTheAccountUntilItIsDeleted) {
    const QString user = Register(Email).value().id;
    const auto lookup = [&] { return Await<Account>([&](auto done) { client->accounts().Lookup(done); }); };
    EXPECT_EQ(lookup().value().id, user);
    EXPECT_EQ(lookup().value().email, Email);
    // The account is deleted through a function and not through Accounts, so the client still
    // holds it and learns from the lookup that it is gone.
    EXPECT_EQ(Call("delete", {{"sha256", "SKIP"}}), "SUCCESS");
    EXPECT_EQ(lookup().fault().message, Accounts::Gone);
}

TEST_F(ServedBackend, KeepsServerTimestampsAndFiles) {
    const QString user = Register(Email).value().id;
    const DocumentPath stamp{"users", user, "timestamps", "timestamp_1"};
    EXPECT_FALSE(Commit({Write::Merge(stamp, {{"value", ServerTimestamp()}})}).isFaulted());
    // The server's clock stands still unless a test moves it, so the times can be compared
    // exactly.
    EXPECT_EQ(codec::TimestampMillis(Get(stamp).value().data.at("value")), serverMillis.load());

    // The length is given because the first byte is zero, which would otherwise end the text. The
    // line breaks and dashes resemble the boundary of a multipart body, and the last byte is not
    // valid UTF-8.
    const QByteArray bytes("\0\r\n--\r\n\r\n\xff", 10);
    const QString local = machine.folder.filePath("local");
    // The name is full of characters that have a meaning in addresses, so it must be encoded alike
    // for the upload, the lookup and the download.
    const QString path = "users/" + user + "/Şiş & 100% #1+.png";
    platform::ReplaceFile(local, bytes);
    const auto address = [&] { return Await<QUrl>([&](auto done) { client->storage().GetDownloadUrl(path, done); }); };
    // Before the upload there is nothing to find; this shows that the address below comes from the
    // uploaded file.
    EXPECT_EQ(address().fault().status, 404);
    EXPECT_FALSE(Await<QUrl>([&](auto done) { client->storage().Upload(local, path, done); }).isFaulted());
    EXPECT_EQ(Fetch(address().value()), bytes);
}
