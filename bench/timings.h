#pragma once

#include <chrono>
#include <vector>

class Stopwatch {
public:
    double millis() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// How long something took each time, in milliseconds.
class Timings {
public:
    void Add(double millis) { _millis.push_back(millis); }
    void Add(const Timings& more) { _millis.insert(_millis.end(), more._millis.begin(), more._millis.end()); }

    /// The least time that `percent` of them do not exceed. Throws when nothing was timed.
    double Percentile(double percent) const;
    double median() const { return Percentile(50); }
    double longest() const { return Percentile(100); }

private:
    std::vector<double> _millis;
};
