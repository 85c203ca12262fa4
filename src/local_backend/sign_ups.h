#pragma once

#include "local_backend/context.h"

namespace local_backend {

/// Fails when the store is full, or when the whole server has made as many accounts as it may for now: anyone may
/// make one, so their number is what bounds everything that one account may keep.
void AdmitSignUp(const Context& context);

} // namespace local_backend
