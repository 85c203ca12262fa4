#pragma once

#include "cloud/backend_settings.h"
#include "local_backend/message.h"

/// What any client may send to the backend, written out by hand, and what it can make of the answers.
namespace soak::wire {

using local_backend::Reply;
using local_backend::Request;

Request Accounts(const cloud::BackendSettings& settings, const QString& action, const codec::Json& body);
/// A fresh id token for a refresh token.
Request Renew(const cloud::BackendSettings& settings, const QString& refreshToken);
Request Get(const cloud::BackendSettings& settings, const QString& token, const QString& path);
/// Sets these fields of the document, and leaves the others.
Request Merge(const cloud::BackendSettings& settings, const QString& token, const QString& path,
              const codec::Json& fields);
Request Call(const cloud::BackendSettings& settings, const QString& token, const QString& function,
             const codec::Json& arguments);

/// The name of the function that the request calls; empty when it calls none.
QString FunctionOf(const Request& request);
/// Its arguments; null when they cannot be read.
codec::Json ArgumentsOf(const cloud::BackendSettings& settings, const Request& request);
/// What a function answered: "SUCCESS", the reason for a refusal, or "" when the reply is no function's.
QString ResultOf(const cloud::BackendSettings& settings, const QByteArray& replyBody);
/// Whether a read found the document.
bool Finds(const Reply& reply);

/// What a token claims, whether or not it is genuine.
codec::Json ClaimsOf(const QString& token);
/// The same token, claiming other things under the same signature.
QString Claiming(const QString& token, const codec::Json& claims);

} // namespace soak::wire
