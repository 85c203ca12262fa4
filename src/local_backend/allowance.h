#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// Takes one of the `most` uses that the whole server has in each `period`, as the document at `path` counts them;
/// false when none is left. Taken in the request's transaction, so that a request that fails gives it back.
bool TakeAllowance(const Context& context, const QString& path, int most, double period);

} // namespace local_backend
