#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// The arguments sealed in the envelope of the request's body, for `Request::arguments`; none when it has no envelope.
std::optional<codec::Json> OpenArguments(const Request& request, const QString& passPhrase);

/// Opens the request's envelope, unless that has been done, runs the function and seals its reply.
Reply CallFunction(const Context& context, const Request& request, const QString& name);

} // namespace local_backend
