#pragma once

#include "orvane/namespaces.h"

namespace Kestrelworks::Orvane::Utilities {

/// A flag that may not be known yet.
enum class BoolExtender { NULL_, TRUE, FALSE };

} // namespace Kestrelworks::Orvane::Utilities
