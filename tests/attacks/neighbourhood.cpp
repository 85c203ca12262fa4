/*
 * Builds a small world of accounts, orders and files on a backend, gives test code the client
 * requests to act on it, and records what the victim has there. Requests are built by `_requests`,
 * go out through `Send` and reach the backend over whichever transport the constructor chose.
 * Staging and snapshots call the backend directly instead. A caller takes two `Victim` snapshots,
 * one on either side of an attack, and compares them. The clock, the sent codes and the victim's
 * three sessions are shared state, so the order of calls matters.
 */
#include "attacks/neighbourhood.h"

#include "codec/hashes.h"
#include "codec/wire_value.h"
#include "local_backend/paths.h"
#include "local_backend/tokens.h"
#include "support/small_catalogue.h"
#include "support/test_clock.h"

#include <QThread>
#include <QUrl>

using codec::Json;
using codec::MemberText;

namespace attacks {

// The staging at the end sends real requests, so the server, `_backend`, `_requests` and
// `_transport` must be set up first, in that order. Its checks are EXPECT, since gtest's ASSERT
// cannot return from a constructor; a failed step is recorded and the staging goes on.
Neighbourhood::Neighbourhood(Reach reach, qint64 mostStoreBytes)
    : _millis(TestClock().startMillis), _folder(std::make_unique<QTemporaryDir>()) {
    // The callbacks capture `this` and use `_millis`, `_lastCodes`, `_codesMutex`, `textMillis`
    // and `stretches`. All of these are declared before `_server`, so they are destroyed after it.
    // Keep them there.
    _server.emplace(local_backend::Options{.dataFolder = _folder->path(),
                                           .clock = [this] { return _millis.load(); },
                                           .sendSms =
                                               [this](const QString& phone, const QString& code) {
                                                   // The sleep comes before the lock, so a slow text
                                                   // message does not keep `SentCode` waiting for the
                                                   // mutex.
                                                   QThread::msleep(ulong(textMillis.load()));
                                                   const std::scoped_lock lock(_codesMutex);
                                                   _lastCodes[phone] = code;
                                               },
                                           .isSynced = false,
                                           .passwordRounds = 1,
                                           .mostStoreBytes = mostStoreBytes,
                                           .stretching = [this](const auto& stretch) { stretches.Run(stretch); }},
                    SmallCatalogue);
    _backend = &_server->backend();
    _requests.emplace(backend().settings());
    if (reach == Reach::OverHttp)
        _transport = std::make_unique<OverHttp>(port());
    else
        _transport = std::make_unique<InProcess>([this](const auto& request) { return backend().Handle(request); });
    backend().HoldKitchen();

    // `Customer` goes through the transport like any client, so the victim's tokens are ones the
    // backend issued.
    victim = Customer(VictimEmail, VictimPhone);
    // Three pides delivered, which a rating and a comment ask for, and another order under way.
    const Json threePides = Json::array({{{"code", "line1"}, {"food", {{"code", small::Pide}}}},
                                         {{"code", "line2"}, {"food", {{"code", small::Pide}}}},
                                         {{"code", "line3"}, {"food", {{"code", small::Pide}}}}});
    // The price sent must match the lines: three pides at 245 make 735. With the kitchen held, the
    // order is moved on by hand below; the second order is left where it is.
    EXPECT_EQ(Order(victim, VictimDelivered, small::Nuri, threePides, 3 * 245), "SUCCESS");
    backend().MoveOrder(VictimDelivered, local_backend::OrderStatus::COMPLETE);
    EXPECT_EQ(Order(victim, VictimOrder), "SUCCESS");
    backend().PutDocument(local_backend::StarsPath(victim.id, small::Istanbul), {{small::Nuri.toStdString(), 500}});
    EXPECT_EQ(Result(victim, "comment",
                     {{"cityCode", small::Istanbul},
                      {"restaurantCode", small::Nuri},
                      {"foodCode", small::Pide},
                      {"title", "Çok güzel"},
                      {"description", "Sıcak geldi."}}),
              "SUCCESS");
    EXPECT_EQ(Commit(victim, {Rating(victim.id, 6, 4)}).status, 200);
    EXPECT_EQ(Upload(victim, local_backend::UserPath(victim.id) + '/' + VictimPicture, "the victim's face").status,
              200);

    // The count of wrong passwords is named by a key that only the backend has, so it is found by making one.
    const QStringList counts = backend().DocumentPaths("signIns");
    // The paths are listed before and after one wrong password, and the one that was not there
    // before is the victim's. If the list was empty and then holds one path, that path is kept; a
    // path already in `counts` leaves the member as it was.
    EXPECT_EQ(SignIn(VictimEmail, "a wrong password").error(), "INVALID_PASSWORD");
    for (const QString& path : backend().DocumentPaths("signIns"))
        _victimsAttempts = counts.contains(path) ? _victimsAttempts : path;
    // Signing in properly ends the staging's own failed attempt, so that it does not weigh on the
    // attack that follows.
    EXPECT_EQ(SignIn(VictimEmail, VictimPassword).status, 200) << "which forgives it";

    anonymous = SignUp();
    neighbour = Customer("komsu@ornek.com", "5339876543");
}

// `_server` stays empty here, which is what `ownsTheBackend`, `port` and `ExpiredToken` go by. The
// backend is borrowed and must outlive this object. `_victimsAttempts` stays empty too, so
// `Victim` reports no `signIns`. `_millis` is copied from `live.now` once and does not follow the
// live clock afterwards.
Neighbourhood::Neighbourhood(local_backend::Backend& backend, std::unique_ptr<Transport> transport, Caller victim,
                             Caller anonymous, Caller neighbour, Live live)
    : victim(std::move(victim)), anonymous(std::move(anonymous)), neighbour(std::move(neighbour)), _millis(live.now),
      _live(std::move(live)), _backend(&backend), _requests(std::in_place, backend.settings()),
      _transport(std::move(transport)) {}

// The members are changed in place through pointers, so a `Caller` or token copied earlier keeps
// its old value; `ExpiredToken` relies on that. The renewal reply spells its members "id_token"
// and "refresh_token", unlike the "idToken" and "refreshToken" that `SignUp` reads.
void Neighbourhood::Later(double millis) {
    Advance(millis);
    for (Caller* caller : {&victim, &anonymous, &neighbour}) {
        const Json session = Renew(caller->refreshToken).json();
        caller->idToken = MemberText(session, "id_token");
        caller->refreshToken = MemberText(session, "refresh_token");
    }
}

int Neighbourhood::port() const {
    return _server ? QUrl(_server->origin()).port() : 0;
}

Answer Neighbourhood::Send(const local_backend::Request& request) {
    return _transport->Send(request);
}

Answer Neighbourhood::Post(const QString& target, const QByteArray& body, const Caller& caller) {
    return Send(requests().Post(target, body, caller.idToken));
}

Answer Neighbourhood::Post(const QString& target, const Json& body, const Caller& caller) {
    return Send(requests().Post(target, body, caller.idToken));
}

Answer Neighbourhood::Accounts(const QString& action, const Json& body) {
    return Send(requests().Accounts(action, body));
}

Answer Neighbourhood::Renew(const QString& refreshToken) {
    return Send(requests().Renew(refreshToken));
}

Answer Neighbourhood::SignIn(const QString& email, const QString& password) {
    return Accounts("signInWithPassword", {{"email", email}, {"password", password}, {"returnSecureToken", true}});
}

// With an empty e-mail address the password is left out as well, and the body holds only
// "returnSecureToken".
Caller Neighbourhood::SignUp(const QString& email, const QString& password) {
    Json body = {{"returnSecureToken", true}};
    if (!email.isEmpty())
        body.update({{"email", email}, {"password", password}});
    const Json session = Accounts("signUp", body).json();
    return {MemberText(session, "localId"), MemberText(session, "idToken"), MemberText(session, "refreshToken")};
}

// The victim's address gets `VictimPassword`, which the constructor signs in with later. The
// verification must be started before `SentCode` is read, because starting it is what makes the
// backend send a code.
Caller Neighbourhood::Verified(const QString& email, const QString& phone) {
    const Caller caller = SignUp(email, email == VictimEmail ? VictimPassword : "a password");
    EXPECT_EQ(Result(caller, "startVerification", {{"phone", phone}}), "SUCCESS");
    EXPECT_EQ(Verify(caller, phone, SentCode(phone)), "SUCCESS");
    return caller;
}

// The invitation is issued by the backend directly but redeemed as the caller. The address is then
// committed to the caller's own user document, and an empty error text means it was accepted.
Caller Neighbourhood::Customer(const QString& email, const QString& phone) {
    const Caller caller = Verified(email, phone);
    EXPECT_EQ(Redeem(caller, backend().IssueInvitation()), "SUCCESS");
    const Json home = HomeAddressFields();
    EXPECT_FALSE(Commit(caller, {Update(local_backend::UserPath(caller.id),
                                        {{"activeAddressCode", "home"}, {"addresses", Json::array({home})}})})
                     .error()
                     .size());
    return caller;
}

QString Neighbourhood::Name(const QString& path) const {
    return requests().Name(path);
}

Answer Neighbourhood::Get(const Caller& caller, const QString& path) {
    return Send(requests().Get(caller.idToken, path));
}

Answer Neighbourhood::Commit(const Caller& caller, const std::vector<Json>& writes) {
    return Send(requests().Commit(caller.idToken, writes));
}

Json Neighbourhood::Update(const QString& path, const Json& fields, const std::optional<QStringList>& mask) const {
    return requests().Update(path, fields, mask);
}

QString Neighbourhood::ScoresPath() {
    return "partners/" + small::Nuri + "/secret/scores";
}

// Everyone's scores share one document, so the mask names just the two fields beneath this user's
// id. For an id of u1 they are `u1`.tasteScore and `u1`.portionScore, with the id in backquotes as
// one segment of the path. Without the mask the write would replace the other users' entries too.
Json Neighbourhood::Rating(const QString& userId, int tasteScore, int portionScore) const {
    return Update(ScoresPath(), {{userId.toStdString(), {{"tasteScore", tasteScore}, {"portionScore", portionScore}}}},
                  QStringList{'`' + userId + "`.tasteScore", '`' + userId + "`.portionScore"});
}

Json Neighbourhood::Envelope(const Json& arguments) const {
    return requests().Envelope(arguments);
}

QString Neighbourhood::FunctionTarget(const QString& function) const {
    return requests().FunctionTarget(function);
}

Json Neighbourhood::Call(const Caller& caller, const QString& function, const Json& arguments) {
    const Answer answer = Send(requests().Call(caller.idToken, function, arguments));
    return requests().Opened(answer.status, answer.body);
}

QString Neighbourhood::Result(const Caller& caller, const QString& function, const Json& arguments) {
    return MemberText(Call(caller, function, arguments), "result");
}

// A live phone's callback goes first, since its messages never pass through this object's
// `sendSms`. Otherwise the lock is needed because the backend may write a code from another
// thread. A number that was sent nothing gives an empty string.
QString Neighbourhood::SentCode(const QString& phone) {
    if (_live.sentCode)
        return _live.sentCode(phone);
    const std::scoped_lock lock(_codesMutex);
    return _lastCodes[phone];
}

// The token is copied before `Later` replaces it. The clock moves by a token's whole life and a
// minute more, so even one issued just now has run out. The clock stays advanced afterwards, while
// the three callers hold renewed sessions.
QString Neighbourhood::ExpiredToken() {
    if (!ownsTheBackend())
        return _live.expiredToken;
    const QString token = neighbour.idToken;
    Later(local_backend::TokenSeconds * local_backend::Second + local_backend::Minute);
    return token;
}

// The key is derived from `phone` with the backend's own salt, just as `Victim` derives the one it
// looks up.
QString Neighbourhood::Verify(const Caller& caller, const QString& phone, const QString& code) {
    const QString key = codec::PhoneKey(phone, settings().phoneSalt);
    return Result(caller, "finishVerification", {{"phone", phone}, {"sha256", key}, {"code", code}});
}

// The text is cut by position, with no separators: characters 0 to 2, 3 to 30 and 31 to 47, which
// makes 48 in all. A shorter text gives short or empty parts and is still sent, so a malformed
// invitation can be tried.
QString Neighbourhood::Redeem(const Caller& caller, const QString& text) {
    return Result(
        caller, "QR",
        {{"batchCode", text.left(3)}, {"partnerCode", text.mid(3, 28)}, {"invitationCode", text.mid(31, 17)}});
}

QString Neighbourhood::Order(const Caller& caller, const QString& code, int paymentMethod) {
    return Order(caller, code, small::Nuri, Json::array({{{"code", "line1"}, {"food", {{"code", small::Pide}}}}}), 245,
                 paymentMethod);
}

// The order travels as JSON text inside the arguments, while the price travels beside it. Nothing
// here compares the two, so a test can claim a price that its lines do not add up to. Only a null
// address becomes home; any other value is sent as given.
QString Neighbourhood::Order(const Caller& caller, const QString& code, const QString& restaurantCode,
                             const Json& lines, double price, int paymentMethod, const Json& address) {
    const Json home = {{"code", "home"}, {"name", "Ev"}, {"details", "Moda Caddesi 12"}};
    const Json order = {{"code", code},
                        {"address", address.is_null() ? home : address},
                        {"restaurant", {{"code", restaurantCode}}},
                        {"orderItems", lines},
                        {"paymentMethod", paymentMethod}};
    return Result(caller, "order",
                  {{"order", codec::JsonText(order)},
                   {"orderMini", "{}"},
                   {"price", price},
                   {"orderCount", 1},
                   {"cityCode", small::Istanbul}});
}

Answer Neighbourhood::Upload(const Caller& caller, const QString& path, const QByteArray& bytes) {
    return Send(requests().Upload(caller.idToken, path, bytes));
}

Answer Neighbourhood::Download(const Caller& caller, const QString& path, const std::optional<QString>& token) {
    return Send(requests().Download(caller.idToken, path, token));
}

// Reads from the backend itself and not as a caller, so the snapshot does not depend on what the
// victim's token may read. It goes by `victimEmail` and `victimPhone`, which can be set for a live
// user, not by the constants.
VictimData Neighbourhood::Victim() {
    const QString home = local_backend::UserPath(victim.id);
    const std::string id = victim.id.toStdString();
    const QString phoneKey = codec::PhoneKey(victimPhone, settings().phoneSalt);

    VictimData data{.account = backend().AccountId(victimEmail), .takenAt = now()};
    if (!_victimsAttempts.isEmpty())
        data.signIns = backend().Document(_victimsAttempts);
    // These three are recorded even when they are absent, as an empty optional, so creating or
    // deleting one shows as a difference.
    for (const QString& path : {home, "phones/" + phoneKey, "numbers/" + phoneKey})
        data.documents[path] = backend().Document(path);
    // Found anew each time, so that what an attack adds is seen too.
    QStringList found;
    for (const QString& collection : {"users", "partners", "restaurants", "verifications"})
        found << backend().DocumentPaths(collection);
    for (const QString& path : found) {
        const Json document = backend().Document(path).value_or(Json::object());
        // A document is the victim's if it lies beneath their home, has their id as a whole
        // segment of its path, or names them in "userCode". The slash after `home` matters:
        // without it, a home ending in u1 would also match one ending in u10.
        if (path.startsWith(home + '/') || path.split('/').contains(victim.id) ||
            MemberText(document, "userCode") == victim.id)
            data.documents[path] = document;
        else if (document.contains(id))
            data.documents[path + " (the victim's entry)"] = document.at(id);
    }
    for (const QString& path : backend().FilePaths(home))
        data.files[path] = backend().File(path);
    return data;
}

} // namespace attacks
