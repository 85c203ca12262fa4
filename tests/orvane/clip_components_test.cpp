/*
 * Runs the components that show, hide, destroy, toggle, loop and rotate an object, on a simulated
 * phone whose time moves only when a test waits or steps. Launch builds the object with its clips
 * and one component, and each clip writes its name and time into the fixture. The tests then call
 * the component, advance the phone and compare the pose with the object's active state.
 */
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

/// The object has four clips, each of which notes how far it is, in seconds.
struct ClipComponentsTest : testing::Test {
    template <class T>
    Ref<T> Launch(const std::function<void(T&)>& adjust) {
        // A test may launch several times. The clip is cleared on each launch, so a pose left by
        // the previous case cannot pass for a new one.
        phone.Launch([&](SceneObject& content) {
            FramerateOptimiser::Instance->use = false;
            object = content;
            Animation& animation = content.Add<Animation>();
            // The curve runs linearly from 0 to the clip's length, so the value handed to the
            // callback is the clip's own time.
            for (const auto& [name, length] : {std::pair{"Start", 1.0f}, {"Destroy", 2}, {"Show", 0.5f}, {"Hide", 3}})
                animation.Add(name, {{{{0, 0}, {length, length, Ease::Linear}}, [this, name](float seconds) {
                                          clip = name;
                                          time = seconds;
                                      }}});
            clip.clear();
            adjust(content.Add<T>());
        });
        return object->Get<T>();
    }

    Ref<GameObjectController> LaunchWith(const GameObjectData& data, bool isActive = true) {
        return Launch<GameObjectController>([&](GameObjectController& controller) {
            controller.gameObjectData = data;
            controller.object().SetActive(isActive);
        });
    }

    /// The clip last posed, and its time to a tenth of a second.
    QString pose() const { return clip.isEmpty() ? "none" : clip + ' ' + QString::number(time, 'f', 1); }

    QString clip;
    float time = 0;
    Ref<SceneObject> object;
    FrameworkPhone phone;
};

struct Exit {
    GameObjectData data;
    float seconds;
    QString poseSoonAfter;
};

const GameObjectData EveryClip{"Start", "Destroy", false, "Show", "Hide"};

} // namespace

TEST_F(ClipComponentsTest, HidesWhenItsClipHasPlayed) {
    // A clip played in reverse counts down from its length: Show stands at 0.5 - 0.1 = 0.4. A Show
    // that is not reversed does not serve for hiding, and useShowHideOnly keeps SetActive from
    // playing Hide.
    const Exit cases[] = {
        {{.inactiveAnimationName = "Hide"}, 3, "Hide 0.1"},
        {{.activeAnimationName = "Show", .useActiveAnimationReverse = true}, 0.5, "Show 0.4"},
        {{.activeAnimationName = "Show", .inactiveAnimationName = "Hide", .useActiveAnimationReverse = true},
         3,
         "Hide 0.4"},
        {{.activeAnimationName = "Show"}, 0, "none"},
        {{.inactiveAnimationName = "Hide", .useShowHideOnly = true}, 0, "none"},
    };
    for (const auto& [data, seconds, poseSoonAfter] : cases) {
        const auto controller = LaunchWith(data);
        EXPECT_EQ(controller->SetActive(false), seconds);
        // realActiveSelf gives the state asked for and changes at once, while the object itself
        // stays active until the clip is over.
        EXPECT_FALSE(controller->realActiveSelf);
        EXPECT_EQ(object->activeSelf(), seconds > 0);
        phone.Wait(0.1);
        EXPECT_EQ(pose(), poseSoonAfter);
        // This stops 0.05 s before the end and the next wait 0.05 s after it; for Hide that is
        // 2.95 and 3.05 s.
        phone.Wait(seconds - 0.15);
        EXPECT_EQ(object->activeSelf(), seconds > 0);
        phone.Wait(0.1);
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(ClipComponentsTest, DestroysWhenItsClipHasPlayed) {
    const Exit cases[] = {
        {{.destroyAnimationName = "Destroy"}, 2, "Destroy 0.1"},
        {{.startAnimationName = "Start", .useStartAnimationReverse = true}, 1, "Start 0.9"},
        {{.startAnimationName = "Start"}, 0, "none"},
        {{.destroyAnimationName = "Destroy", .useShowHideOnly = true}, 0, "none"},
    };
    for (const auto& [data, seconds, poseSoonAfter] : cases) {
        // The object is launched inactive, yet its clip is posed, so Destroy plays it on a hidden
        // object too.
        EXPECT_EQ(LaunchWith(data, false)->Destroy(), seconds);
        phone.Wait(0.1);
        EXPECT_EQ(pose(), poseSoonAfter);
        phone.Wait(seconds - 0.15);
        // The reference turns false once the object is destroyed.
        EXPECT_EQ(bool(object), seconds > 0);
        phone.Wait(0.1);
        EXPECT_FALSE(object);
    }
}

TEST_F(ClipComponentsTest, EntersWithTheStartClipAndLaterWithTheActiveClip) {
    LaunchWith(EveryClip);
    EXPECT_EQ(pose(), "Start 0.0");
    // Switching the object itself, without the controller, is enough to bring the active clip the
    // second time.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(pose(), "Show 0.0");

    // An animated show before the first start takes the start clip's place.
    EXPECT_EQ(LaunchWith(EveryClip, false)->SetActive(true), 0.5);
    phone.Wait(0.2);
    EXPECT_EQ(pose(), "Show 0.2");
}

TEST_F(ClipComponentsTest, SwitchesAtOnceUnderAnInactiveParent) {
    const auto controller = LaunchWith(EveryClip);
    // With the parent off no clip is waited for: both calls return 0, and the object is gone after
    // a single step.
    phone.root().SetActive(false);
    EXPECT_EQ(controller->SetActive(false), 0);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(controller->Destroy(), 0);
    phone.Step();
    EXPECT_FALSE(object);
}

TEST_F(ClipComponentsTest, AHideOutlastsAShowButNotAnotherClip) {
    const auto controller = LaunchWith(EveryClip);
    controller->SetActive(false);
    // Hide is still running, so the show returns 0 and starts no clip. It changes realActiveSelf,
    // but the pending switch-off still takes place after 3 s.
    EXPECT_EQ(controller->SetActive(true), 0);
    phone.Wait(3);
    EXPECT_TRUE(controller->realActiveSelf && !object->activeSelf());

    controller->SetActive(true);
    controller->SetActive(false);
    // ShowHide replaces the running Hide and with it the switch-off that was due. Asking for the
    // same state again returns 0, and its own hide plays to the end but leaves the object active.
    EXPECT_EQ(controller->ShowHide(true), 0.5);
    EXPECT_EQ(controller->ShowHide(true), 0);
    EXPECT_EQ(controller->ShowHide(false), 3);
    phone.Wait(4);
    EXPECT_EQ(pose(), "Hide 3.0");
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(ClipComponentsTest, AToggleTakesItsWholeTimeFromWhereverItIs) {
    // At twice the speed the 2 s clip takes 1 s.
    const auto toggle = Launch<ProceduralAnimator>([](ProceduralAnimator& animator) {
        animator.animationName = "Destroy";
        animator.speedCoefficient = 2;
    });
    toggle->AnimatedToggle();
    phone.Wait(0.25);
    // The animator is already on its way to this end, so neither call disturbs it: 0.5 s in all at
    // double speed gives 1.0.
    toggle->Animate(true);
    toggle->Skip(true);
    phone.Wait(0.25);
    EXPECT_EQ(pose(), "Destroy 1.0");

    // The way back from 1.0 takes the full second although half the clip is left, so half a second
    // later it stands at 0.5 and not at 0.
    toggle->Animate(false);
    phone.Wait(0.5);
    EXPECT_EQ(pose(), "Destroy 0.5");
    toggle->Toggle();
    phone.Wait(1);
    // The forward end lies at 0.9999 of the clip's length, just short of the whole.
    EXPECT_FLOAT_EQ(time, 2 * 0.9999f);

    // One that is cut off is found at its end when it comes back.
    toggle->Animate(false);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(time, 0);
}

TEST_F(ClipComponentsTest, ALoopKeepsItsDelayAndPausesAndStartsAgainWhenEnabled) {
    const auto loop = Launch<ConstantAnimator>([](ConstantAnimator& animator) {
        animator.animationName = "Destroy";
        animator.speed = 2;
        animator.delay = 1;
        animator.wait = 0.5;
    });
    // The clip starts after the delay of 1 s and lasts 1 s at double speed. At 1.4 s it stands at
    // 0.4 * 2 = 0.8, at 2.4 s it rests at its end during the pause, and at 2.6 s the next round
    // has run for 0.1 s.
    for (const auto& [seconds, expected] :
         {std::pair{0.9, "none"}, {0.5, "Destroy 0.8"}, {1, "Destroy 2.0"}, {0.2, "Destroy 0.2"}}) {
        phone.Wait(seconds);
        EXPECT_EQ(pose(), expected);
    }
    loop->SetEnabled(false);
    phone.Wait(3);
    // Enabling brings the full delay again, so nothing restarts at 0.9 s. Until then the clip
    // shows its end, 2.0, and not the 0.2 at which the loop was disabled.
    loop->SetEnabled(true);
    phone.Wait(0.9);
    EXPECT_EQ(pose(), "Destroy 2.0");
    phone.Wait(0.2);
    EXPECT_EQ(pose(), "Destroy 0.2");
}

TEST_F(ClipComponentsTest, ARotaterTurnsByTheFrameAndNotByTheClock) {
    Launch<ConstantRotater>([](ConstantRotater&) {});
    const float before = object->rect.rotation().toEulerAngles().z();
    phone.scene().display.targetFrameRate = 10;
    phone.Step(30);
    // Thirty frames give 30 degrees, one for each, with the target rate set to 10.
    EXPECT_NEAR(object->rect.rotation().toEulerAngles().z() - before, 30, 0.01);
}
