#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// What every document's name begins with.
QString DocumentsRoot(const Settings& settings);

Reply GetDocuments(const Context& context, const Request& request);
Reply CommitWrites(const Context& context, const Request& request);

} // namespace local_backend
