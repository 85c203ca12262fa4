#pragma once

#include "local_backend/context.h"

namespace local_backend {

// The store as a whole holds at most `Options::mostStoreBytes`, whatever the number of accounts. Past that, what would
// grow it is refused: new accounts, uploads, writes that add more than they take away, and the functions that make
// documents. Reads, deletions, sign-ins and the moves of orders under way go on, for they grow it by no more than the
// accounts that it has already allow.

/// Fails with RESOURCE_EXHAUSTED once the store holds its most, unless what is asked grows it by no `bytes`.
void RequireStoreRoom(const Context& context, qint64 bytes);

} // namespace local_backend
