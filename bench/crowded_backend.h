#pragma once

#include "bench/timings.h"

/// How one app's plain document reads fare on a served backend while neighbours sign in without end and hold slow
/// connections open.
struct CrowdedBackend {
    Timings reads;
    double signInsPerSecond;
};

CrowdedBackend TimeReadsBesideNeighbours();

/// How the same reads fare on a served backend of its own process, while neighbours replay attacks on its bounds, all
/// at once: bodies of one-byte chunks, objects of many keys, replies read late or through a tiny window, large
/// requests beside busy password workers, thousands of connections that trickle or hold a header, declared lengths
/// that never arrive, heavy reads in a loop and commits of many writes to one large document. With the peak memory
/// of that process.
struct AttackedBackend {
    Timings reads;
    double peakMegabytes;
};

AttackedBackend TimeReadsBesideAttacks();
