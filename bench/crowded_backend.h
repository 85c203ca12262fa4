#pragma once

#include "bench/timings.h"

/// How one app's plain document reads fare on a served backend while neighbours sign in without end and hold slow
/// connections open.
struct CrowdedBackend {
    Timings reads;
    double signInsPerSecond;
};

CrowdedBackend TimeReadsBesideNeighbours();

/// How the same reads fare on a served backend of its own process, while neighbours replay attacks on its bounds:
/// bodies of one-byte chunks, objects of many keys, replies never read, large requests beside busy password workers,
/// and hundreds of connections that trickle. With the peak memory of that process.
struct AttackedBackend {
    Timings reads;
    double peakMegabytes;
};

AttackedBackend TimeReadsBesideAttacks();
