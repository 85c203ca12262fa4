/*
 * Checks the gate that tells whether input is let through, and the touch it samples, on a
 * simulated phone. Locks are held by key or by a guard object, and the gate opens when none is
 * left. Repeated refusals, elapsed time or a reset can clear them too.
 */
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

using Gate = InteractibilityController;

Routine HoldLock() {
    // The lock lives in the coroutine's frame, so stopping the routine destroys it and opens the
    // gate.
    const InputLock lock;
    co_await Constants::WaitFor1Minute;
}

struct InputGateTest : testing::Test {
    InputGateTest() { phone.Launch(); }

    static void Refuse(int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_FALSE(Gate::AllowInput()) << i;
    }

    FrameworkPhone phone;
};

} // namespace

TEST_F(InputGateTest, OpensWhenTheLastLockIsReleased) {
    const QString first = Gate::Queue();
    Gate::Queue("twice");
    Gate::Queue("twice");
    Gate::Release("twice");
    Gate::Release("unknown");
    EXPECT_FALSE(Gate::AllowInput());
    Gate::Release(first);
    EXPECT_TRUE(Gate::AllowInput());
}

TEST_F(InputGateTest, SixRefusalsInFiveSecondsDropTheLocksThatAreNotPersistent) {
    Gate::Queue();
    Refuse(5);
    // Ten refusals in all, but five on either side of a 5.1 second wait, so neither group reaches
    // six.
    phone.Wait(5.1);
    Refuse(5);
    Gate::Release("unknown"); // forgets the refusals
    // The sixth call is itself still refused; the one after it passes.
    Refuse(6);
    EXPECT_TRUE(Gate::AllowInput());

    const InputLock persistent;
    Refuse(20);
}

TEST_F(InputGateTest, TenSecondsAfterAResetTheLocksThatAreNotPersistentGo) {
    const InputLock droppable(InputLock::Droppable);
    phone.Wait(9.8);
    EXPECT_FALSE(Gate::AllowInput());
    phone.Wait(0.4);
    EXPECT_TRUE(Gate::AllowInput());

    const InputLock persistent;
    phone.Wait(25);
    EXPECT_FALSE(Gate::AllowInput());
    // A reset removes even the persistent lock, whose guard is still alive.
    Gate::Reset();
    EXPECT_TRUE(Gate::AllowInput());
}

TEST_F(InputGateTest, AGuardGivesItsLockBackUnlessToldToKeepIt) {
    const RoutineHandle holder = phone.Start(HoldLock());
    EXPECT_FALSE(Gate::AllowInput());
    holder.Stop();
    EXPECT_TRUE(Gate::AllowInput());

    InputLock lock;
    // The assignment gives back the lock held before, so a single Release opens the gate.
    lock = InputLock();
    EXPECT_FALSE(Gate::AllowInput());
    lock.Release();
    EXPECT_TRUE(Gate::AllowInput());

    InputLock().Keep();
    EXPECT_FALSE(Gate::AllowInput());
}

TEST_F(InputGateTest, SamplesATouchInScreenPixels) {
    phone.machine.profile.screen = {375, 750};
    phone.Launch();
    const auto nextFrame = [this] {
        phone.Step();
        return std::tuple(*Gate::IsInputStart, *Gate::HasInput, *Gate::IsInputEnd, *Gate::InputPosition);
    };
    phone.scene().input.Press({100, 200});
    // On this screen, 375 pixels wide, both coordinates of the press are halved.
    EXPECT_EQ(nextFrame(), std::tuple(true, true, false, Vector2{50, 100}));
    EXPECT_EQ(nextFrame(), std::tuple(false, true, false, Vector2{50, 100}));
    phone.scene().input.Release({200, 200});
    EXPECT_EQ(nextFrame(), std::tuple(false, true, true, Vector2{100, 100}));
    EXPECT_EQ(nextFrame(), std::tuple(false, false, false, Gate::NoPosition));
}
