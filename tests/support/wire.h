#pragma once

#include "cloud/backend_settings.h"
#include "local_backend/server/message.h"
#include "support/transport.h"

/// What the tests read back of the requests that reach the backend and of their answers, beside the one builder of
/// them: the function called, its arguments, its result, and who calls.
namespace wire {

using local_backend::Request;

/// The name of the function that the request calls; empty when it calls none.
QString FunctionOf(const Request& request);
/// Its arguments; null when they cannot be read.
codec::Json ArgumentsOf(const cloud::BackendSettings& settings, const Request& request);
/// An envelope of this, sealed with the pass phrase as the app seals a function's arguments and the backend its answer.
QString Sealed(const QString& passPhrase, const codec::Json& contents);
/// The text that an envelope holds; empty when it does not open with the pass phrase.
QString Unsealed(const QString& passPhrase, const QString& envelope);
/// What a function's reply holds, opened; null when it holds no envelope that opens with the pass phrase.
codec::Json Opened(const QString& passPhrase, const QByteArray& replyBody);
/// What a function answered: "SUCCESS", the reason for a refusal, or "" when the reply is no function's.
QString ResultOf(const cloud::BackendSettings& settings, const QByteArray& replyBody);
/// Whether a read found the document.
bool Finds(const Answer& answer);

/// What a token claims, whether or not it is genuine.
codec::Json ClaimsOf(const QString& token);
/// Whom the request's bearer token names, whether or not it is genuine; empty for none.
QString CallerOf(const Request& request);

} // namespace wire
