/*
 * Takes percentiles by nearest rank from a sorted copy.
 */
#include "bench/timings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

double Timings::Percentile(double percent) const {
    if (_millis.empty())
        throw std::runtime_error("Nothing was timed.");
    std::vector<double> sorted = _millis;
    std::ranges::sort(sorted);
    // Of 10 times, 99 gives ceil(9.9) - 1 = 9, the longest.
    return sorted.at(std::size_t(std::ceil(percent / 100 * double(sorted.size()))) - 1);
}
