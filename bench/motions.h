#pragma once

#include "bench/bench_phone.h"

// Each begins and ends on the home page, and gives the frames that showed the movement.

/// Flicks the restaurants up and down, until the last has shown and some seconds have passed.
Timings ScrollHome(BenchPhone& phone, int restaurants);
/// Opens and closes a menu, a food screen and the receipt, a few times over.
Timings SlideScreens(BenchPhone& phone);
