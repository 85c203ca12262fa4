/*
 * Makes and checks the signed tokens that tell which account sends a request. Both kinds go out
 * through `Signed` and come back through `Claims`, which gives the claims only after shape,
 * header, signature and content have all held. A check rests on the signing key, the project id
 * and the clock in `Context`. `Sender` runs the whole path, from header to token to account id to
 * the account in the store.
 */
#include "local_backend/tokens.h"

#include "local_backend/secrets.h"

#include <QRegularExpression>

#include <algorithm>

namespace local_backend {
namespace {

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

/// Each kind is signed with a key of its own, and holds exactly these claims.
struct Kind {
    // Chooses the signing key, so a refresh token does not pass as an id token. Changing the text
    // voids the tokens already given out.
    std::string_view purpose;
    std::initializer_list<std::string_view> claims;
};

constexpr Kind Identity{"id token", {"aud", "sub", "iat", "exp"}};
constexpr Kind Renewal{"refresh token", {"renews"}};

QByteArray Encoded(const codec::Json& json) {
    return codec::WriteJson(json).toBase64(UrlSafe);
}

const QByteArray& Header() {
    static const QByteArray header = Encoded({{"alg", "HS256"}, {"typ", "JWT"}});
    return header;
}

/// A JSON web token, because clients read the times out of it.
QString Signed(const Context& context, const Kind& kind, const codec::Json& claims) {
    const QByteArray content = Header() + '.' + Encoded(claims);
    return content + '.' + Signature(content, KeyFor(kind.purpose, context.signingKey));
}

bool HasExactly(const codec::Json& claims, const Kind& kind) {
    return claims.is_object() && claims.size() == kind.claims.size() &&
           std::ranges::all_of(kind.claims, [&](std::string_view name) { return claims.contains(name); });
}

/// Null unless the token is one that we signed as this kind, byte for byte.
codec::Json Claims(const Context& context, const QString& token, const Kind& kind) {
    // The last piece has 43 characters, the length of 32 bytes in base64 without padding. The
    // match also ensures three pieces of plain ASCII, which `toLatin1` and the indexing below rely
    // on.
    static const QRegularExpression Shape(R"(\A[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]{43}\z)");
    if (!Shape.match(token).hasMatch())
        return nullptr;
    const QByteArrayList pieces = token.toLatin1().split('.');
    const QByteArray content = pieces[0] + '.' + pieces[1];
    // The header must equal our own, so what a token says of its algorithm has no say in how it is
    // checked.
    if (pieces[0] != Header() || !IsSameSecret(pieces[2], Signature(content, KeyFor(kind.purpose, context.signingKey))))
        return nullptr;
    const auto decoded = QByteArray::fromBase64Encoding(pieces[1], QByteArray::Base64UrlEncoding |
                                                                       QByteArray::AbortOnBase64DecodingErrors);
    const auto claims = decoded ? codec::ParseJson(*decoded) : std::nullopt;
    // Writing the claims again must give the same text, so another spelling of the same JSON, say
    // with a space added, is refused.
    if (!claims || !HasExactly(*claims, kind) || Encoded(*claims) != pieces[1])
        return nullptr;
    return *claims;
}

} // namespace

QString IdToken(const Context& context, const Account& account) {
    // Cut to whole seconds: a token made at 1000.7 seconds has `iat` 1000 and `exp` 4600.
    const auto seconds = static_cast<qint64>(context.now / Second);
    return Signed(
        context, Identity,
        {{"aud", context.settings.projectId}, {"sub", account.id}, {"iat", seconds}, {"exp", seconds + TokenSeconds}});
}

QString RefreshToken(const Context& context, const Account& account) {
    return Signed(context, Renewal, {{"renews", account.id}});
}

std::optional<QString> IdTokenOwner(const Context& context, const QString& token) {
    // Kept in a local, for `expiry` refers into it.
    const codec::Json claims = Claims(context, token, Identity);
    const codec::Json& expiry = codec::Member(claims, "exp");
    if (!expiry.is_number_integer() || expiry.get<double>() * Second <= context.now ||
        codec::MemberText(claims, "aud") != context.settings.projectId)
        return std::nullopt;
    return codec::FromJson<QString>(codec::Member(claims, "sub"));
}

std::optional<QString> RefreshTokenOwner(const Context& context, const QString& token) {
    return codec::FromJson<QString>(codec::Member(Claims(context, token, Renewal), "renews"));
}

QString PresentedToken(const Request& request) {
    static const QRegularExpression Credentials(R"(\A(?:Bearer|Firebase) (\S+)\z)");
    return Credentials.match(QString::fromUtf8(request.header("Authorization"))).captured(1);
}

std::optional<Account> Sender(const Context& context, const Request& request) {
    // Only a missing or empty header means nobody. One of another shape gives an empty token,
    // which fails below.
    if (request.header("Authorization").isEmpty())
        return std::nullopt;
    const auto id = IdTokenOwner(context, PresentedToken(request));
    Require(id.has_value(), Status::Unauthenticated, "The token is invalid or has expired.");
    return context.store.AccountById(*id);
}

} // namespace local_backend
