/*
 * Signs accounts in and out by exchanging JSON with the account service and keeping the outcome in
 * the shared connection. Sign-ins with a password, anonymous ones and creations pass through
 * Authenticate, while Resume trades a refresh token at the token service. Both routes end in
 * TakeCredentials, which checks the reply and decides whether it may replace the signed-in
 * account. Delete and Lookup need a signed-in account, whose token travels in the request's body.
 */
#include "cloud/accounts.h"

#include "cloud/connection.h"
#include "cloud/requests.h"

namespace cloud {

namespace {

// The key may hold any character but white space, so it is percent-encoded: a bare "&" or "#"
// would cut it short.
QUrl AddressOf(const BackendSettings& settings, const QByteArray& action) {
    return Address(settings, Service::Accounts,
                   "accounts:" + action + "?key=" + QUrl::toPercentEncoding(settings.apiKey));
}

codec::Json EmailBody(const QString& email, const QString& password) {
    return {{"returnSecureToken", true}, {"email", email}, {"password", password}};
}

// Two codes of the service become the messages that callers compare with, and the status is kept.
// Other faults pass unchanged.
Fault InWords(const Fault& fault) {
    if (fault.message == "EMAIL_NOT_FOUND")
        return {Accounts::NoSuchAccount, fault.status};
    if (fault.message == "INVALID_PASSWORD")
        return {Accounts::WrongPassword, fault.status};
    return fault;
}

// An empty e-mail address is accepted, as an anonymous account has none; an empty id or an unfit
// token is not.
Result<Account> TakeCredentials(Connection& connection, int round, const codec::Json& reply) {
    const Credentials credentials{.account = {codec::MemberText(reply, "localId"), codec::MemberText(reply, "email")},
                                  .idToken = codec::MemberText(reply, "idToken"),
                                  .refreshToken = codec::MemberText(reply, "refreshToken"),
                                  .renewAt = connection.RenewalTime(codec::MemberText(reply, "expiresIn"))};
    if (credentials.account.id.isEmpty() || !IsToken(credentials.idToken) || !IsToken(credentials.refreshToken))
        return UnreadableReply();
    // A fresh object is stored instead of changing the old one, because requests under way share
    // the old one and must go on with the account they began with.
    if (round == connection.signInRound)
        connection.credentials = std::make_shared<Credentials>(credentials);
    return credentials.account;
}

void Authenticate(Connection& connection, const QByteArray& action, const codec::Json& body, Completion<Account> done) {
    connection.Send<Account>(
        JsonPost(AddressOf(connection.settings, action), body), Authorisation::None,
        [&connection, round = connection.signInRound](const codec::Json& reply) {
            return TakeCredentials(connection, round, reply);
        },
        [done = std::move(done)](const Result<Account>& result) {
            if (done)
                done(result.isFaulted() ? InWords(result.fault()) : result);
        });
}

} // namespace

std::optional<Account> Accounts::current() const {
    return _connection.credentials ? std::optional(_connection.credentials->account) : std::nullopt;
}

void Accounts::SignInAnonymously(Completion<Account> done) {
    Authenticate(_connection, "signUp", {{"returnSecureToken", true}}, std::move(done));
}

void Accounts::SignIn(const QString& email, const QString& password, Completion<Account> done) {
    Authenticate(_connection, "signInWithPassword", EmailBody(email, password), std::move(done));
}

void Accounts::Resume(const QString& email, const QString& refreshToken, Completion<Account> done) {
    const BackendSettings& settings = _connection.settings;
    const platform::HttpRequest request{
        .method = "POST",
        .url = Address(settings, Service::Token, "token?key=" + QUrl::toPercentEncoding(settings.apiKey)),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(refreshToken)};
    // The token service names its fields differently, so they are renamed to those of a sign-in
    // reply and TakeCredentials can read both. The e-mail address is the caller's.
    const auto read = [&connection = _connection, round = _connection.signInRound, email](const codec::Json& reply) {
        return TakeCredentials(connection, round,
                               {{"localId", codec::MemberText(reply, "user_id")},
                                {"email", email},
                                {"idToken", codec::MemberText(reply, "id_token")},
                                {"refreshToken", codec::MemberText(reply, "refresh_token")},
                                {"expiresIn", codec::MemberText(reply, "expires_in")}});
    };
    _connection.Send<Account>(request, Authorisation::None, read, std::move(done));
}

QString Accounts::refreshToken() const {
    return _connection.credentials ? _connection.credentials->refreshToken : QString();
}

void Accounts::Create(const QString& email, const QString& password, Completion<Account> done) {
    Authenticate(_connection, "signUp", EmailBody(email, password), std::move(done));
}

void Accounts::Delete(Completion<> done) {
    // The refusal goes through the dispatcher, not straight to the completion from here.
    if (!_connection.credentials)
        return _connection.Refuse({"Nobody is signed in."}, std::move(done));
    const auto read = [&connection = _connection,
                       deleted = _connection.credentials](const codec::Json& reply) -> Result<> {
        if (!reply.is_object())
            return UnreadableReply();
        // If another account has signed in meanwhile, the pointers differ and it stays signed in.
        // A token renewal changes the same object, so it does not upset the comparison.
        if (connection.credentials == deleted)
            connection.credentials = nullptr;
        return Done;
    };
    _connection.Send({.url = AddressOf(_connection.settings, "delete")}, Authorisation::InBody, read, std::move(done));
}

void Accounts::Lookup(Completion<Account> done) {
    if (!_connection.credentials)
        return _connection.Refuse({"Nobody is signed in."}, std::move(done));
    const auto read = [](const codec::Json& reply) -> Result<Account> {
        const codec::Json& users = codec::Member(reply, "users");
        // Taking the front of an empty list is undefined, so a missing or empty list gives a null
        // value instead.
        const codec::Json user = users.is_array() && !users.empty() ? users.front() : codec::Json();
        const QString id = codec::MemberText(user, "localId");
        if (id.isEmpty())
            return UnreadableReply();
        return Account{id, codec::MemberText(user, "email")};
    };
    _connection.Send({.url = AddressOf(_connection.settings, "lookup")}, Authorisation::InBody, read, std::move(done));
}

void Accounts::SignOut() {
    // Requests under way keep their own share of the credentials. The round stays as it is, so a
    // sign-in under way can still fill this again unless AbandonSignIn is called too.
    _connection.credentials = nullptr;
}

void Accounts::AbandonSignIn() {
    // A sign-in begun in round 0 then finds round 1 when its reply comes: its completion still
    // gets the account, but the credentials stay as they were.
    ++_connection.signInRound;
}

} // namespace cloud
