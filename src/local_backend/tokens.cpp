#include "local_backend/tokens.h"

#include "local_backend/secrets.h"

namespace local_backend {
namespace {

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray Encoded(const codec::Json& json) {
    return codec::WriteJson(json).toBase64(UrlSafe);
}

/// A JSON web token, because clients read the times out of it.
QString Signed(const Context& context, const codec::Json& claims) {
    const QByteArray content = Encoded({{"alg", "HS256"}, {"typ", "JWT"}}) + '.' + Encoded(claims);
    return content + '.' + Signature(content, context.signingKey);
}

/// Null unless the token is ours.
codec::Json Claims(const Context& context, const QString& token) {
    const QByteArrayList pieces = token.toUtf8().split('.');
    if (pieces.size() != 3 || !IsSameSecret(pieces[2], Signature(pieces[0] + '.' + pieces[1], context.signingKey)))
        return nullptr;
    return codec::ParseJson(QByteArray::fromBase64(pieces[1], UrlSafe)).value_or(nullptr);
}

} // namespace

QString IdToken(const Context& context, const Account& account) {
    const auto seconds = static_cast<qint64>(context.now / Second);
    return Signed(
        context,
        {{"aud", context.settings.projectId}, {"sub", account.id}, {"iat", seconds}, {"exp", seconds + TokenSeconds}});
}

QString RefreshToken(const Context& context, const Account& account) {
    return Signed(context, {{"renews", account.id}});
}

std::optional<QString> IdTokenOwner(const Context& context, const QString& token) {
    const codec::Json claims = Claims(context, token);
    if (MemberOr(claims, "exp", 0.0) * Second <= context.now)
        return std::nullopt;
    return codec::FromJson<QString>(codec::Member(claims, "sub"));
}

std::optional<QString> RefreshTokenOwner(const Context& context, const QString& token) {
    return codec::FromJson<QString>(codec::Member(Claims(context, token), "renews"));
}

std::optional<Account> Sender(const Context& context, const Request& request) {
    const QString authorization = request.header("Authorization");
    if (authorization.isEmpty())
        return std::nullopt;
    const auto id = IdTokenOwner(context, authorization.section(' ', 1));
    Require(id.has_value(), Status::Unauthenticated, "The token is invalid or has expired.");
    return context.store.AccountById(*id);
}

} // namespace local_backend
