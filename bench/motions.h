#pragma once

#include "bench/bench_phone.h"

// Each begins and ends on the home page, and gives the frames that showed the movement.

/// Drags the home list along as one who reads it, turning round at its ends.
Timings BrowseHome(BenchPhone& phone, int restaurants);
/// Flings it to its end as fast as a finger can, at some fifteen new cards a second.
Timings FlingHome(BenchPhone& phone, int restaurants);
/// Opens and closes a menu, a food screen and the receipt, a few times over.
Timings SlideScreens(BenchPhone& phone);
