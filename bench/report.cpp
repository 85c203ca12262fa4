/*
 * Runs the benchmark's scenarios and prints their figures as lines of a name and a number. Each
 * report takes its own measurements into local values first, then prints medians, percentiles and
 * ratios drawn from them, so a measurement that throws leaves none of that report's own lines
 * printed. The backend report ends with the kitchen report; the full report leaves the kitchen's
 * figures out.
 */
#include "bench/report.h"

#include "bench/crowded_backend.h"
#include "bench/kitchen_steps.h"
#include "bench/motions.h"
#include "bench/start_up.h"

#include <sys/resource.h>

#include <cstdio>

namespace {

// The printed names scroll_200_vs_10 and kitchen_step_3000_ms spell out these counts, so a new
// count needs a new name too.
constexpr int Many = 200;
constexpr int Few = 10;
constexpr double IdleSeconds = 10;
/// Years of daily orders.
constexpr int EndedOrders = 3000;

void Print(const char* name, double value, int decimals) {
    std::printf("%s %.*f\n", name, decimals, value);
}

// Linux gives ru_maxrss in kilobytes: 204800 becomes 200. It is the highest value in this
// process's life and never falls, so earlier work counts too, but child processes do not.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

struct CrowdedRun {
    long long idlePaints;
    Timings transitions;
    Timings scroll;
    Timings copies;
    Timings fling;
    Timings frames;
    double peakMegabytes; ///< with the backend, which holds every picture in memory too
};

// Braced initialisers run in the order written: idle paints are counted before any motion,
// frames() is read after the last one, and the memory peak comes at the end so that it covers them
// all.
CrowdedRun RunWithMany() {
    BenchPhone phone(Many);
    return {.idlePaints = phone.CountIdlePaints(IdleSeconds),
            .transitions = SlideScreens(phone),
            .scroll = BrowseHome(phone, Many),
            .copies = phone.TimeCopies(),
            .fling = FlingHome(phone, Many),
            .frames = phone.frames(),
            .peakMegabytes = PeakMegabytes()};
}

Timings ScrollWithFew() {
    BenchPhone phone(Few);
    return BrowseHome(phone, Few);
}

} // namespace

void PrintKitchenReport() {
    const KitchenSteps steps = TimeKitchenSteps(EndedOrders);
    Print("kitchen_step_ms", steps.fresh.median(), 2);
    Print("kitchen_step_3000_ms", steps.longStanding.median(), 2);
    Print("kitchen_step_3000_longest_ms", steps.longStanding.longest(), 2);
}

void PrintBackendReport() {
    const CrowdedBackend backend = TimeReadsBesideNeighbours();
    const AttackedBackend attacked = TimeReadsBesideAttacks();
    Print("crowded_read_p99_ms", backend.reads.Percentile(99), 0);
    Print("attacked_read_p99_ms", attacked.reads.Percentile(99), 0);
    Print("attacked_peak_mb", attacked.peakMegabytes, 0);
    Print("attacked_read_median_ms", attacked.reads.median(), 0);
    PrintKitchenReport();
}

void PrintReport(const QProcessEnvironment& desktop) {
    const StartUp startUp = TimeStartUp(desktop);
    // Before and after: a machine's speed drifts, over some seconds, by more than the two lists differ.
    Timings scrollWithFew = ScrollWithFew();
    const CrowdedRun run = RunWithMany();
    scrollWithFew.Add(ScrollWithFew());
    const CrowdedBackend backend = TimeReadsBesideNeighbours();
    const AttackedBackend attacked = TimeReadsBesideAttacks();

    Print("scroll_vs_copy", run.scroll.median() / run.copies.median(), 2);
    // The worse of the two motions: 9 ms for scrolling and 14 ms for flinging print 14.0.
    Print("scroll_p99_ms", std::max(run.scroll.Percentile(99), run.fling.Percentile(99)), 1);
    // 1.00 means that the long list scrolls as fast as the short one; medians of 6 ms and 5 ms
    // print 1.20.
    Print("scroll_200_vs_10", run.scroll.median() / scrollWithFew.median(), 2);
    Print("transition_p99_ms", run.transitions.Percentile(99), 1);
    Print("idle_paints", double(run.idlePaints), 0);
    Print("first_frame_ms", startUp.later.median(), 0);
    Print("peak_rss_mb", run.peakMegabytes, 0);
    Print("crowded_read_p99_ms", backend.reads.Percentile(99), 0);
    Print("attacked_read_p99_ms", attacked.reads.Percentile(99), 0);
    Print("attacked_peak_mb", attacked.peakMegabytes, 0);

    // These have no target; they help to read the others.
    Print("copy_ms", run.copies.median(), 2);
    Print("scroll_median_ms", run.scroll.median(), 2);
    Print("fling_median_ms", run.fling.median(), 2);
    Print("longest_frame_ms", run.frames.longest(), 1);
    Print("first_start_frame_ms", startUp.firstMillis, 0);
    Print("crowded_read_median_ms", backend.reads.median(), 1);
    Print("crowded_sign_ins_per_s", backend.signInsPerSecond, 1);
}
