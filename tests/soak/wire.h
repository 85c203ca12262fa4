#pragma once

#include "cloud/backend_settings.h"
#include "local_backend/server/message.h"
#include "support/transport.h"

/// What the soak makes of the requests that reach the backend and of their answers.
namespace soak::wire {

using local_backend::Request;

/// The name of the function that the request calls; empty when it calls none.
QString FunctionOf(const Request& request);
/// Its arguments; null when they cannot be read.
codec::Json ArgumentsOf(const cloud::BackendSettings& settings, const Request& request);
/// What a function answered: "SUCCESS", the reason for a refusal, or "" when the reply is no function's.
QString ResultOf(const cloud::BackendSettings& settings, const QByteArray& replyBody);
/// Whether a read found the document.
bool Finds(const Answer& answer);

/// What a token claims, whether or not it is genuine.
codec::Json ClaimsOf(const QString& token);

} // namespace soak::wire
