#pragma once

#include "bench/timings.h"

/// How one app's plain document reads fare on a served backend while neighbours sign in without end and hold slow
/// connections open.
struct CrowdedBackend {
    Timings reads;
    double signInsPerSecond;
};

CrowdedBackend TimeReadsBesideNeighbours();
