#pragma once

#include "local_backend/context.h"

#include <optional>

namespace local_backend {

inline constexpr int TokenSeconds = 3600;

// Tokens are signed, not stored: they outlast a restart, and end with their account.

QString IdToken(const Context& context, const Account& account);
QString RefreshToken(const Context& context, const Account& account);

/// The account id in a token; none when the token is forged or has run out.
std::optional<QString> IdTokenOwner(const Context& context, const QString& token);
std::optional<QString> RefreshTokenOwner(const Context& context, const QString& token);

/// The token in the request's `Authorization`; empty when there is none of the right shape.
QString PresentedToken(const Request& request);
/// Who sends the request: nobody when it has no token or the account is gone. Fails on a bad token.
std::optional<Account> Sender(const Context& context, const Request& request);

} // namespace local_backend
