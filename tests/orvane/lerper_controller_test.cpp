/*
 * Runs tweens on a simulated phone at 60 frames a second and checks the values, callbacks and
 * input lock they give. ValuesOf runs one to its end and collects what it hands out; StartNoted
 * returns a handle at once, and the test steps the phone itself.
 */
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

struct LerperTest : testing::Test {
    LerperTest() { phone.Launch(); }

    /// Every value that a tween hands out.
    template <class Value>
    QList<Value> ValuesOf(float seconds, Value from, Value to, std::optional<Curve> speed = {}) {
        QList<Value> values;
        phone.Run(LerperController::Lerp(
            false, seconds, from, to, [&](Value value) { values << value; }, {}, {}, {}, std::move(speed)));
        return values;
    }

    /// A locking tween of a quarter of a second, after a delay of half a second. It notes its callbacks.
    RoutineHandle StartNoted() {
        // The inner lambda takes any arguments, so it serves callbacks of different shapes; each
        // adds its letter to calls.
        const auto note = [this](char letter) { return [this, letter](auto...) { calls += letter; }; };
        return phone.Start(
            LerperController::Lerp(true, 0.25f, 0, 1, note('p'), note('C'), note('S'), note('E'), {}, 0.5f));
    }

    QString calls;
    FrameworkPhone phone;
};

} // namespace

TEST_F(LerperTest, StepsEvenlyAndEndsExactlyOnTheTarget) {
    const QList<float> values = ValuesOf(0.24f, 0.1f, 0.7f);
    // 0.24 seconds are 14.4 frames: 14 values on the way, one that reaches the target and a last
    // one that repeats it.
    ASSERT_EQ(values.size(), 16);
    for (int i = 0; i < 14; ++i)
        EXPECT_NEAR(values[i], 0.1 + 0.6 * (i + 1) / 60 / 0.24, 1e-5) << i;
    EXPECT_EQ(values.mid(14), (QList{0.7f, 0.7f}));

    EXPECT_EQ(ValuesOf(5, 3.0f, 3.0f), (QList{3.0f, 3.0f}));
    EXPECT_EQ(ValuesOf(0, 3.0f, 4.0f), (QList{4.0f, 4.0f}));
}

TEST_F(LerperTest, MovesEveryKindOfValue) {
    // Index 29 is the thirtieth value, after 30 of 60 frames.
    constexpr int HalfWay = 29;
    EXPECT_NEAR(ValuesOf(1, Vector2{0, 10}, Vector2{0, -30})[HalfWay].y, -10, 0.01);
    EXPECT_NEAR(ValuesOf(1, QVector3D(), QVector3D(0, 0, 8))[HalfWay].z(), 4, 0.01);
    EXPECT_NEAR(ValuesOf(1, Transparent, Black)[HalfWay].a, 0.5, 0.01);
    EXPECT_NEAR(ValuesOf(1, Turned(-10), Turned(90))[HalfWay].toEulerAngles().z(), 40, 0.01);
}

TEST_F(LerperTest, NoDurationInAFrameOfNoDurationGivesTheTarget) {
    // Makes a frame that lasts no time, where elapsed time over duration would be 0 / 0.
    phone.scene().Step();
    ASSERT_EQ(phone.scene().deltaTime(), 0);
    for (const float value : ValuesOf(0, 1.0f, 2.0f, Curve{{0, 1}}))
        EXPECT_EQ(value, 2);
}

TEST_F(LerperTest, ACurveGivesTheSpeedAndNeverLeadsPastTheTarget) {
    const QList<float> accelerating = ValuesOf(1, 100.0f, 0.0f, Curve{{0, 0}, {1, 7, Ease::Linear}});
    // The distance covered is the area under the speed curve as a share of the whole, here the
    // square of the time: 1/16 after a quarter of it. The height of 7 cancels out.
    EXPECT_NEAR(accelerating[14], 100 - 100.0 / 16, 0.01);
    EXPECT_NEAR(accelerating[29], 100 - 100.0 / 4, 0.01);

    // Unchecked, this one would be a third beyond the target before it turned back.
    const QList<float> turning = ValuesOf(1, 0.0f, 1.0f, Curve{{0, 2}, {1, -1, Ease::Linear}});
    // After 26 of 60 frames the curve alone would give 1.17, an area of 0.585 out of 0.5, so the
    // value is held at the target.
    EXPECT_EQ(turning[25], 1);
    EXPECT_EQ(std::ranges::max(turning), 1);
    EXPECT_EQ(turning.last(), 1);
}

TEST_F(LerperTest, CallsBackInOrderAndLocksInputThroughout) {
    const RoutineHandle tween = StartNoted();
    phone.Wait(0.45);
    EXPECT_EQ(calls, "");
    // The lock is already held during the delay, before S is noted.
    for (; tween; phone.Step())
        ASSERT_FALSE(InteractibilityController::AllowInput());
    EXPECT_TRUE(QRegularExpression("^Sp{16,17}CE$").match(calls).hasMatch()) << calls.toStdString();
    EXPECT_TRUE(InteractibilityController::AllowInput());
}

TEST_F(LerperTest, AStoppedTweenFallsSilentAndGivesItsLockBack) {
    const RoutineHandle tween = StartNoted();
    phone.Wait(0.6);
    tween.Stop();
    EXPECT_TRUE(InteractibilityController::AllowInput());
    calls.clear();
    phone.Wait(1);
    EXPECT_EQ(calls, "");
}
