#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// The file's metadata or, with "alt=media" and its token, its bytes.
Reply ServeFile(const Context& context, const Request& request, const QString& path);
Reply AcceptUpload(const Context& context, const Request& request);

} // namespace local_backend
