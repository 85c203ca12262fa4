/*
 * Holds a crew's workers with jobs that wait on a promise, to show that one caller's pile of jobs
 * leaves workers free for another caller.
 */
#include "local_backend/server/crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using local_backend::Crew;
using namespace std::chrono_literals;

TEST(Crew, ACallerWithManyJobsHasItsShareAtWorkAndOthersAreTakenAtOnce) {
    Crew crew(4, 2);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started = 0;
    for (int job = 0; job < 10; ++job)
        crew.Add("greedy", [&] {
            ++started;
            released.wait();
        });
    std::promise<void> other;
    crew.Add("other", [&] { other.set_value(); });
    EXPECT_EQ(other.get_future().wait_for(10s), std::future_status::ready) << "while the greedy one's wait";
    // Gives a third greedy job time to start, if the limit of two did not hold it back.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(started, 2) << "two at work, though two workers are idle";

    release.set_value();
    // Polls for at most 1000 times 10 ms, so a job that is not taken fails the test instead of
    // hanging it.
    for (int wait = 0; started < 10 && wait < 1000; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(started, 10) << "each of its others in turn";
    // Before the promises that the jobs still wait on are gone.
    crew.Stop();
}

} // namespace
