/*
 * Answers account and token requests, and registers and erases accounts. `ServeAccounts` and
 * `RenewToken` check the key first, then find the account by a token or a password, or make a new
 * one; a check that fails ends the request through `Require`. Passwords are hashed and compared
 * inside `Stretch`, which gives up the request's transaction and lock for that time, so `SignIn`
 * and `Register` look at the store again afterwards.
 */
#include "local_backend/accounts.h"

#include "local_backend/paths.h"
#include "local_backend/secrets.h"
#include "local_backend/sign_in_attempts.h"
#include "local_backend/sign_ups.h"
#include "local_backend/tokens.h"
#include "local_backend/verification.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace local_backend {
namespace {

using codec::Json;
using codec::MemberText;

constexpr int IdLength = 28;
constexpr qsizetype MinPasswordLength = 6;
constexpr qsizetype MaxEmailLength = 254;

void RequireKey(const Context& context, const Request& request) {
    Require(request.parameter("key") == context.settings.apiKey, Status::Malformed, "API_KEY_INVALID");
}

void RequireEmail(const QString& email) {
    // Asks for exactly one `@` with something on both sides, and no white space, control or format
    // characters: "a@b" passes, "a@b@c" does not.
    static const QRegularExpression Shape(R"(\A[^@\s\p{Cc}\p{Cf}\p{Zl}\p{Zp}]+@[^@\s\p{Cc}\p{Cf}\p{Zl}\p{Zp}]+\z)");
    Require(email.size() <= MaxEmailLength && Shape.match(email).hasMatch(), Status::Malformed, "INVALID_EMAIL");
}

/// Slow on purpose, so done while other requests go on.
void Stretch(const Context& context, const std::function<void()>& work) {
    // What was written before this call is committed and stays even if the request fails later.
    // What was read before it may be out of date afterwards.
    context.unlocked([&] { context.options.stretching(work); });
}

Account Existing(const Context& context, const std::optional<QString>& id, const QString& otherwise) {
    // A missing id and an id without an account give the same error, so a token that outlives its
    // account is turned down here.
    const auto account = id ? context.store.AccountById(*id) : std::nullopt;
    Require(account.has_value(), Status::Malformed, otherwise);
    return *account;
}

Account TokenHolder(const Context& context, const Json& body) {
    const auto id = IdTokenOwner(context, MemberText(body, "idToken"));
    Require(id.has_value(), Status::Malformed, "INVALID_ID_TOKEN");
    return Existing(context, id, "USER_NOT_FOUND");
}

Json Profile(const Account& account) {
    Json profile = {{"localId", account.id}};
    if (!account.isAnonymous())
        profile["email"] = account.email;
    return profile;
}

Json Session(const Context& context, const Account& account) {
    Json session = Profile(account);
    session["idToken"] = IdToken(context, account);
    session["refreshToken"] = RefreshToken(context, account);
    session["expiresIn"] = QString::number(TokenSeconds);
    return session;
}

Account SignUp(const Context& context, const Json& body) {
    // Either field is enough to ask for a registration, so a request with only one of them is not
    // given an anonymous account.
    if (body.contains("email") || body.contains("password"))
        return Register(context, MemberText(body, "email"), MemberText(body, "password"));
    const Account account{.id = RandomText(IdLength)};
    context.store.AddAccount(account);
    return account;
}

Account SignIn(const Context& context, const Json& body) {
    const QString email = MemberText(body, "email");
    RequireEmail(email);
    const auto account = context.store.AccountByEmail(email);
    Require(account.has_value(), Status::Malformed, "EMAIL_NOT_FOUND");
    // Has to come before `Stretch`, whose commit keeps what this has written. After it, a wrong
    // password would roll the count back.
    CountSignIn(context, email);
    bool isRight = false;
    Stretch(context, [&] { isRight = IsPassword(MemberText(body, "password"), account->passwordHash); });
    Require(isRight, Status::Malformed, "INVALID_PASSWORD");
    // Meanwhile the account may have gone, and its address been taken again.
    const auto same = context.store.AccountByEmail(email);
    Require(same && same->passwordHash == account->passwordHash, Status::Malformed, "EMAIL_NOT_FOUND");
    ForgiveSignIns(context, email);
    return *same;
}

/// What a user has left in the restaurants' documents, as the index of traces has it.
void EraseTraces(const Context& context, const QString& userId) {
    for (const Trace& trace : context.store.TracesOf(userId)) {
        // A whole trace is a document that goes altogether. Otherwise the document is shared and
        // keyed by user id, so only this user's entry is taken out, and nothing is written if
        // there was none.
        if (trace.isWhole)
            context.store.Delete(trace.path);
        else if (Json entries = context.Read(trace.path); entries.erase(userId.toStdString()) > 0)
            context.Write(trace.path, entries);
    }
    context.store.DeleteTraces(userId);
}

} // namespace

Reply ServeAccounts(const Context& context, const Request& request, const QString& action) {
    RequireKey(context, request);
    const Json body = JsonBody(request);
    if (action == "signUp") {
        AdmitSignUp(context);
        return JsonReply(Session(context, SignUp(context, body)));
    }
    if (action == "signInWithPassword")
        return JsonReply(Session(context, SignIn(context, body)));
    if (action == "lookup")
        return JsonReply({{"users", Json::array({Profile(TokenHolder(context, body))})}});
    Require(action == "delete", Status::NotFound, "There is no such action.");
    Erase(context, TokenHolder(context, body));
    return JsonReply(Json::object());
}

Reply RenewToken(const Context& context, const Request& request) {
    RequireKey(context, request);
    const QUrlQuery form(QString::fromUtf8(request.body));
    Require(form.queryItemValue("grant_type") == "refresh_token", Status::Malformed, "INVALID_GRANT_TYPE");
    // The default decoding would leave some percent escapes in place, and the token would no
    // longer match.
    const QString refreshToken = form.queryItemValue("refresh_token", QUrl::FullyDecoded);
    const Account account = Existing(context, RefreshTokenOwner(context, refreshToken), "INVALID_REFRESH_TOKEN");
    // One token serves as both the id token and the access token, and the refresh token goes back
    // unchanged.
    const QString idToken = IdToken(context, account);
    return JsonReply({{"id_token", idToken},
                      {"access_token", idToken},
                      {"refresh_token", refreshToken},
                      {"user_id", account.id},
                      {"expires_in", QString::number(TokenSeconds)}});
}

Account Register(const Context& context, const QString& email, const QString& password) {
    RequireEmail(email);
    Require(password.size() >= MinPasswordLength, Status::Malformed, "WEAK_PASSWORD");
    // Spares the slow hashing when the address is already taken.
    Require(!context.store.AccountByEmail(email), Status::Malformed, "EMAIL_EXISTS");
    QString hash;
    Stretch(context, [&] { hash = HashPassword(password, context.options.passwordRounds); });
    // Two registrations of one address can both pass the first check while neither holds the lock.
    // The one that comes back second is stopped here.
    Require(!context.store.AccountByEmail(email), Status::Malformed, "EMAIL_EXISTS");
    const Account account{RandomText(IdLength), email.toLower(), hash};
    context.store.AddAccount(account);
    return account;
}

void Erase(const Context& context, const Account& account) {
    if (!account.isAnonymous()) {
        ForgetPhone(context, account.id);
        // Whoever takes the address next starts with no wrong passwords against it.
        ForgiveSignIns(context, account.email);
    }
    // The index of traces is the list of what to remove, so `EraseTraces` deletes it last, after
    // working through it.
    EraseTraces(context, account.id);
    context.store.Delete(UserPath(account.id));
    context.store.DeleteBelow(UserPath(account.id));
    context.store.DeleteAccount(account.id);
}

} // namespace local_backend
