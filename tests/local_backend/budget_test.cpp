/*
 * Fills a budget of 100 bytes step by step within one scope, to show how large shares, small
 * shares and refusals each meet their own limit and hand their bytes back.
 */
#include "local_backend/server/budget.h"

#include <gtest/gtest.h>

namespace {

using local_backend::Budget;

TEST(Budget, SharesLeaveTheSmallReserveGoPastForRefusalsAloneAndGiveTheirBytesBack) {
    Budget budget({.bytes = 100, .smallReserve = 20, .smallShare = 10, .refusals = 5, .refusal = 3});
    {
        Budget::Share large(budget);
        EXPECT_TRUE(large.Resize(80));
        EXPECT_FALSE(large.Resize(81)) << "a large share leaves the reserve to small ones";
        EXPECT_EQ(large.bytes(), 80u) << "and keeps what it held";

        Budget::Share small(budget);
        Budget::Share other(budget);
        EXPECT_TRUE(small.Resize(10));
        EXPECT_TRUE(other.Resize(10));
        EXPECT_FALSE(Budget::Share(budget).Resize(1)) << "the budget is full";

        Budget::Share refusal(budget);
        EXPECT_TRUE(refusal.ResizeForRefusal(3));
        // Refusals may carry the total to 100 + 5: the first 3 bytes brought it to 103, and 3 more
        // would make 106.
        EXPECT_FALSE(Budget::Share(budget).ResizeForRefusal(3)) << "refusals go past it by so much in all";
        EXPECT_FALSE(Budget::Share(budget).ResizeForRefusal(4)) << "and only small ones";

        Budget::Share moved = std::move(large);
        EXPECT_EQ(budget.held(), 103u) << "a moved share is counted once";
        EXPECT_TRUE(moved.Resize(30)) << "giving back always succeeds";
        // Shrinking from 80 to 30 leaves 53 bytes held, and large shares may fill the budget up to
        // 100 - 20 = 80.
        EXPECT_EQ(budget.largeRoom(), 80 - 53u);
    }
    EXPECT_EQ(budget.held(), 0u);
}

} // namespace
