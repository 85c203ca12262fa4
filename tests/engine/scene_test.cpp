/*
 * Steps a scene frame by frame on a simulated phone and compares the order of hooks, routine
 * steps, event calls and poses with the expected one. Probes write into the fixture's log, and
 * Taken hands that log over and empties it, so an expectation sees only what was noted since the
 * one before. Destruction and routine wake-ups happen inside a frame, which is why the tests step
 * the phone before they look.
 */
#include "engine/animation/tracks.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_static.h"
#include "support/expected_exceptions.h"
#include "support/phone.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Notes in a shared log each hook that it gets, and each step of its routines.
class Probe final : public Component {
public:
    explicit Probe(QStringList& log) : _log(log) {}

    Routine Sleep(Wait wait, std::function<void()> midway = {}) {
        // A shared_ptr runs its deleter even when it holds null. This one therefore logs "left"
        // whenever the coroutine's locals are destroyed, whether the body ran to its end or was
        // cut off at a wait.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { _log << "left"; });
        co_await wait;
        if (midway)
            midway();
        _log << "woke";
        // Waits a second time, so that a test can cut the routine off after it has woken once, and
        // can see that the same wait works again.
        co_await wait;
        _log << "woke again";
    }

    Routine Nest(std::function<void()> midway = {}) {
        const std::shared_ptr<void> guard(nullptr, [this](void*) { _log << "left outer"; });
        co_await Sleep(NextFrame, std::move(midway));
        _log << "returned";
    }

    bool logsHooks = false;

private:
    void OnCreated() override { _Hook("created"); }
    void OnEnable() override { _Hook("enable"); }
    void OnStart() override { _Hook("start"); }
    void OnUpdate() override { _Hook("update"); }
    void OnLateUpdate() override { _Hook("late"); }
    void OnDisable() override { _Hook("disable"); }
    void OnDestroy() override { _Hook("destroy"); }
    void OnAppQuit() override { _Hook("quit"); }

    void _Hook(const QString& name) {
        if (logsHooks)
            _log << name;
    }

    QStringList& _log;
};

struct SceneTest : testing::Test {
    SceneTest() { phone.Launch(); }

    Probe& AddProbe(bool logsHooks = false) {
        // The flag is set only after Add has returned. That "created" still gets logged shows that
        // the hooks wait until this function is done.
        const auto build = [&](SceneObject& object) { object.Add<Probe>(log).logsHooks = logsHooks; };
        return *phone.root().AddChild("Probe", build).Get<Probe>();
    }

    QString Taken() { return std::exchange(log, {}).join(", "); }

    // Declared before `phone` and so destroyed after it, because the probes in the phone's scene
    // hold a reference to this log.
    QStringList log;
    Phone phone;
};

} // namespace

TEST_F(SceneTest, HooksRunInOrderOnceTheTemplateHasSetTheFields) {
    const Ref<Probe> probe = AddProbe(true);
    EXPECT_EQ(Taken(), "created, enable");
    probe->StartRoutine(probe->Sleep(NextFrame));
    phone.Step();
    // The routine wakes between the update and the late update of the frame.
    EXPECT_EQ(Taken(), "start, update, woke, late");

    phone.root().SetActive(false);
    phone.Step();
    EXPECT_EQ(Taken(), "disable, left");
    // Only the parent was switched off, so the probe's own flag stays set although it is inactive
    // in the scene.
    EXPECT_TRUE(probe->object().activeSelf());
    // An inactive probe refuses the routine, whose body never begins: no "left" turns up in the
    // next log.
    EXPECT_FALSE(probe->StartRoutine(probe->Sleep(NextFrame)));

    phone.root().SetActive(true);
    probe->object().Destroy();
    // Destroy takes effect in the next frame, so the reference still holds here and the probe gets
    // one more update. "start" does not come again, as it had run before the pause.
    EXPECT_TRUE(probe);
    phone.Step();
    EXPECT_EQ(Taken(), "enable, update, late, disable, destroy");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->object(), std::logic_error);

    // Closed before its first frame, this probe gets no "start", yet still the three closing
    // hooks.
    AddProbe(true);
    phone.Close();
    EXPECT_EQ(Taken(), "created, enable, quit, disable, destroy");
}

TEST_F(SceneTest, WaitsEndInTheRightFrame) {
    Probe& probe = AddProbe();
    probe.StartRoutine(probe.Sleep(EndOfFrame));
    phone.Step();
    EXPECT_EQ(Taken(), "woke");
    phone.Step();
    EXPECT_EQ(Taken(), "woke again, left");

    const RoutineHandle handle = probe.StartRoutine(probe.Sleep(Seconds(0.25)));
    // A quarter of a second is 15 frames of 1/60 second, so after 14 the routine must still sleep,
    // and the fifteenth wakes it.
    phone.Step(14);
    EXPECT_EQ(Taken(), "");
    phone.Step();
    EXPECT_EQ(Taken(), "woke");
    EXPECT_TRUE(handle);
    phone.Step(15);
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, HoweverANestedRoutineIsCutOffItsGuardsRun) {
    // In each row `outside` runs between the start and the first step, and `inside` runs within
    // the nested routine after its first wait. The inner guard must always go before the outer
    // one. A routine stopped from inside still logs "woke", because it runs on to its next wait,
    // whereas the exception leaves before that line.
    const struct {
        const char* how;
        std::function<void(Probe&)> outside, inside;
        const char* expected;
    } cases[] = {
        {"not at all", {}, {}, "woke, woke again, left, returned, left outer"},
        {"from outside", &Probe::StopAllRoutines, {}, "left, left outer"},
        {"from inside", {}, &Probe::StopAllRoutines, "woke, left, left outer"},
        {"deactivated from inside", {}, [](Probe& p) { p.object().SetActive(false); }, "woke, left, left outer"},
        {"destroyed from inside", {}, [](Probe& p) { p.object().Destroy(); }, "woke, left, left outer"},
        {"by an exception", {}, [](Probe&) { throw std::runtime_error("meant"); }, "left, left outer"},
    };
    // Just one of the rows throws.
    expectedExceptions = 1;
    for (const auto& test : cases) {
        Probe& probe = AddProbe();
        // Calling an empty std::function would throw bad_function_call, so rows without an
        // `inside` do nothing here.
        const RoutineHandle handle = probe.StartRoutine(probe.Nest([&] { test.inside ? test.inside(probe) : void(); }));
        if (test.outside)
            test.outside(probe);
        phone.Step(3);
        EXPECT_EQ(Taken(), test.expected) << test.how;
        EXPECT_FALSE(handle) << test.how;
    }
}

TEST_F(SceneTest, AnEventCallsTheListenersThatItHadAndStillHas) {
    const Ref<Probe> removed = AddProbe();
    const Ref<Probe> destroyed = AddProbe();
    Event<QString> event;
    // This listener runs first and changes the event in the middle of the call: it drops a
    // listener still to come, adds a new one and throws. For "1" the removed one must stay silent,
    // the doomed one must still be called in spite of the exception, and the new one must wait for
    // the next call.
    event.AddOnce(phone.root(), [&](const QString& value) {
        log << "once " + value;
        event.Remove(removed);
        event.Add([&](const QString& later) { log << "added " + later; });
        throw std::runtime_error("meant");
    });
    event.Add(removed, [&](const QString&) { log << "removed"; });
    event.Add(destroyed, [&](const QString& value) { log << "doomed " + value; });
    expectedExceptions = 1;

    event.Invoke("1");
    destroyed->Destroy();
    phone.Step();
    // The once-only listener is used up and the doomed one went with its owner, which leaves the
    // one added during the first call.
    event.Invoke("2");
    EXPECT_EQ(Taken(), "once 1, doomed 1, added 2");
}

TEST_F(SceneTest, ASecondSceneStartsClean) {
    // The variable itself outlives the second launch, as a function's static does, so it is the
    // new scene that must bring back the 7.
    static SceneStatic<int> count = 7;
    count = 8;
    phone.Launch();
    EXPECT_EQ(*count, 7);
}

TEST_F(SceneTest, ClipsPlayBothWaysAndHoldTheirPose) {
    SceneObject& object = phone.root().AddChild("Box");
    auto& animation = object.Add<Animation>();
    // The track runs from 0 to 100 in half a second, which is 30 frames. After 15 it stands at 50;
    // the 20 steps that follow go past the end, where it must stay at exactly 100.
    Clip& clip = animation.Add("Move", {SlideX(object, {{0, 0}, {0.5f, 100, Ease::Linear}})});

    animation.Play("Move");
    phone.Step(15);
    EXPECT_NEAR(object.rect.shift().x, 50, 0.01);
    phone.Step(20);
    EXPECT_EQ(object.rect.shift().x, 100);
    EXPECT_FALSE(animation.isPlaying());

    // Played backwards at double speed, the clip needs 15 frames. After 14 it has covered 0.467 of
    // its 0.5 seconds and stands near 6.7, so the 0 expected below comes from switching the object
    // off, which must finish the clip.
    clip.speed = -2;
    animation.Play("Move");
    phone.Step(14);
    object.SetActive(false); // as a routine does that has waited for the clip's length
    EXPECT_EQ(object.rect.shift().x, 0);

    // A fifth of the way is 20 of 100. The pose is set at once, without a step and with the object
    // still inactive.
    clip.SetNormalizedTime(0.2f);
    EXPECT_NEAR(object.rect.shift().x, 20, 0.01);
}
