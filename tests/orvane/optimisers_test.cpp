/*
 * Checks when the phone lowers its frame rate and when it unloads unused resources, both measured
 * in simulated seconds after a launch.
 */
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

struct OptimisersTest : testing::Test {
    OptimisersTest() { phone.Launch(); }

    /// The target frame rate and the render interval.
    std::pair<int, int> pace() const {
        const Display& display = phone.scene().display;
        return {display.targetFrameRate, display.renderInterval};
    }

    /// Loads a sprite that nothing refers to, and tells whether it is unloaded within that time.
    bool UnloadsWithin(double seconds) {
        // The sprite is a temporary that dies with this statement, so only the resource cache can
        // still keep the source alive.
        const std::weak_ptr source = IOController::LoadFromResources<Sprite>("Images/Sprites/Shine").source();
        EXPECT_FALSE(source.expired());
        phone.Wait(seconds);
        return source.expired();
    }

    static constexpr std::pair Full{60, 1};
    FrameworkPhone phone;
};

} // namespace

TEST_F(OptimisersTest, AnIdlePhoneSlowsDownUntilItIsTouched) {
    // The old way halves the target rate; the new one keeps it and renders one frame in 60.
    for (const auto& [useNew, lowered] : {std::pair{false, std::pair{30, 1}}, {true, {60, 60}}}) {
        phone.Launch();
        FramerateOptimiser::Instance->useNew = useNew;
        // The two waits end at 4.8 and 5.2 seconds, on either side of the five-second limit.
        phone.Wait(4.8);
        EXPECT_EQ(pace(), Full);
        phone.Wait(0.4);
        EXPECT_EQ(pace(), lowered);

        phone.scene().input.Press({1, 1});
        phone.scene().input.Release({1, 1});
        phone.Step();
        EXPECT_EQ(pace(), Full);
        phone.Wait(4.8);
        EXPECT_EQ(pace(), Full);
    }
}

TEST_F(OptimisersTest, IdlingNeitherSlowsADesktopNorRaisesALowRate) {
    // Already below the idle rate of 30, so idling must leave it alone.
    ApplicationController::Instance->targetFrameRate = 20;
    FramerateOptimiser::Reset();
    phone.Wait(6);
    EXPECT_EQ(pace().first, 20);

    phone.machine.profile.isMobile = false;
    phone.Launch();
    phone.Wait(12);
    EXPECT_EQ(pace(), Full);
}

TEST_F(OptimisersTest, UnloadsEveryHalfMinuteOnceTheViewIsBuilt) {
    EXPECT_FALSE(UnloadsWithin(40));
    SceneController::CanOptimise = true;
    EXPECT_TRUE(UnloadsWithin(0.1));
    EXPECT_FALSE(UnloadsWithin(20));
    // Starts the half minute afresh. Without that, the 20 seconds already gone would bring the
    // next unload about 10 seconds into the wait of 29.
    MemoryOptimiser::OptimiseUnload();
    EXPECT_FALSE(UnloadsWithin(29));
    EXPECT_TRUE(UnloadsWithin(2));
}
