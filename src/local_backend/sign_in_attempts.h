#pragma once

#include "local_backend/context.h"

namespace local_backend {

// Wrong passwords are slowed down per e-mail address, whichever account or connection sends them.

/// Fails while the address must wait after its wrong passwords. Otherwise counts this attempt as wrong until
/// `ForgiveSignIns`, so that guesses sent side by side are all counted.
void CountSignIn(const Context& context, const QString& email);
void ForgiveSignIns(const Context& context, const QString& email);

} // namespace local_backend
