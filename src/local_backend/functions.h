#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// Opens the request's envelope, runs the function and seals its reply.
Reply CallFunction(const Context& context, const Request& request, const QString& name);

} // namespace local_backend
