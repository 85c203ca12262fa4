#pragma once

#include <QtGlobal>

#include <functional>

namespace soak {

class Soak;

/// How a run that found no fault ends where the system gives no small disks, so that no disk filled up and no write
/// was cut short: ctest counts it as skipped.
constexpr int NoSmallDisks = 77;

/// Prints the report of a run without a fault, and gives EXIT_SUCCESS, or NoSmallDisks. Otherwise prints the fault
/// once with the last steps, saves build/screens/soak-<seed>.png, and gives EXIT_FAILURE. `plant` may change the soak
/// before it runs.
int Run(quint32 seed, double minutes, bool printsEveryStep, const std::function<void(Soak&)>& plant = {});

} // namespace soak
