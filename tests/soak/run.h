#pragma once

#include <QtGlobal>

namespace soak {

/// Prints the report of a run without a fault. Otherwise prints the fault with the last steps, saves
/// build/screens/soak-<seed>.png, and gives false.
bool Run(quint32 seed, double minutes, bool printsEveryStep);

} // namespace soak
