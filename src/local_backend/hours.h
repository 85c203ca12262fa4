#pragma once

#include "codec/json.h"

namespace local_backend {

/// Whether the restaurant's hours hold at `now`, by this machine's time zone, which is the app's. Hours that cannot be
/// read mean closed.
bool IsOpenAt(const codec::Json& restaurant, double now);

} // namespace local_backend
