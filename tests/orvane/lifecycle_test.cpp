/*
 * Checks how OrvaneBase runs the hooks of its subclasses and how the services built on it come up
 * one after another. Probe records its hooks in the fixture's `calls`, while Chain fixes the order
 * in which the services are expected to get ready. The tests launch a phone, switch components or
 * settings, let frames or seconds pass, and then read flags, static IsReady answers, the
 * watchdog's label or the log. Several tests launch repeatedly on one fixture, so they also rely
 * on a launch leaving nothing ready from the run before.
 */
#include "orvane/orvane_watchdog.h"
#include "orvane/services.h"
#include "support/captured_log.h"
#include "support/expected_exceptions.h"
#include "support/framework_phone.h"

#include <gtest/gtest.h>

namespace {

/// Notes its procedures. Each of its set-ups takes a second.
class Probe final : public OrvaneBase {
public:
    // Keeps a reference, so the list has to outlive the probe.
    explicit Probe(QStringList& calls) : _calls(calls) {}

    // Joins the names of the raised flags in the fixed order below, such as "started set", and
    // gives an empty string when none is raised.
    QString flags() const {
        const std::pair<bool, QString> all[] = {{isStarted(), "started"},
                                                {setupRunning(), "setting"},
                                                {setupComplete(), "set"},
                                                {unsetRunning(), "unsetting"},
                                                {unsetComplete(), "unset"}};
        QStringList raised;
        for (const auto& [isRaised, name] : all)
            if (isRaised)
                raised << name;
        return raised.join(' ');
    }

private:
    Routine StartProcedure() override {
        _calls << "start";
        // The pause gives a test a whole second in which to see "setting" or to cut the set-up
        // off.
        co_await Constants::WaitFor1Second;
        co_await OrvaneBase::StartProcedure();
    }
    Routine OnEnableProcedure() override {
        _calls << "enable";
        co_await Constants::WaitFor1Second;
        co_await OrvaneBase::OnEnableProcedure();
    }
    void OnDisableProcedure() override {
        // The flags are read before the base procedure runs, so the record shows the state in the
        // middle of disabling.
        _calls << "disable: " + flags();
        OrvaneBase::OnDisableProcedure();
    }
    void OnDestroyProcedure() override { _calls << "destroy"; }

    QStringList& _calls;
};

class RootView final : public ViewController {
public:
    bool foundServicesReady = false;

private:
    // The answer is taken on entry, before the first wait, since it must hold at the moment the
    // view starts to build. The second that follows keeps the view unready long enough for a test
    // to observe it.
    Routine Create() override {
        foundServicesReady = MemoryOptimiser::IsReady() && InteractibilityController::AllowInput();
        co_await Constants::WaitFor1Second;
    }
};

// Reduces a service type to two plain function pointers, so that different types fit in one array
// that can be compared, reversed and shuffled.
struct Service {
    void (*add)(SceneObject&);
    bool (*isReady)();
};

template <class T>
constexpr Service ServiceOf{[](SceneObject& object) { object.Add<T>(); }, T::IsReady};

// The order is part of the tests: a service's position here says which others must be ready before
// it. Moving an entry changes what the missing-service test expects.
constexpr std::array Chain{ServiceOf<ApplicationController>,
                           ServiceOf<IOController>,
                           ServiceOf<AppStrings>,
                           ServiceOf<AppColors>,
                           ServiceOf<InteractibilityController>,
                           ServiceOf<FramerateOptimiser>,
                           ServiceOf<MainController>,
                           ServiceOf<SceneController>,
                           ServiceOf<MemoryOptimiser>,
                           ServiceOf<RootView>};

struct LifecycleTest : testing::Test {
    /// Starts a run with the usual services, whose settings `adjust` may change before they start.
    void LaunchWith(const Template& adjust) {
        // The qualified name picks the Launch of Phone itself, so the services are added here,
        // where `adjust` can reach them.
        phone.Phone::Launch([&](SceneObject& app) { adjust(AddServices(app)); });
        phone.Step();
    }

    // The first label on the display, or an empty string when there is none, so comparing with ""
    // also covers a display without labels.
    QString label() const {
        const auto& labels = phone.scene().display.labels;
        return labels.empty() ? QString() : labels.front().text;
    }

    // Declared before `phone` and so destroyed after it, because probes still alive in the phone
    // write to this list.
    QStringList calls;
    FrameworkPhone phone;
};

} // namespace

TEST_F(LifecycleTest, TheFlagsFollowTheHooks) {
    phone.Launch();
    Probe& probe = phone.root().Add<Probe>(calls);
    // Adding the component runs no hook yet; the first step does.
    EXPECT_EQ(probe.flags(), "");
    phone.Step();
    EXPECT_EQ(probe.flags(), "setting");
    phone.Wait(1);
    EXPECT_EQ(probe.flags(), "started set");

    // Disabling takes effect within the call, with no step in between. Enabling likewise raises
    // "setting" at once, but its set-up needs the second that follows.
    probe.SetEnabled(false);
    EXPECT_EQ(probe.flags(), "started unset");
    probe.SetEnabled(true);
    EXPECT_EQ(probe.flags(), "started setting");
    phone.Wait(1);
    EXPECT_EQ(probe.flags(), "started set");

    probe.Destroy();
    phone.Step();
    const QString disable = "disable: started unsetting";
    // Having started once, the probe goes through "enable" and not "start" the second time. The
    // list has no "destroy", so the test also asserts that this hook has not run one step after
    // Destroy().
    EXPECT_EQ(calls, (QStringList{"start", disable, "enable", disable}));
}

TEST_F(LifecycleTest, ASetUpThatWasCutOffStartsAgain) {
    phone.Launch();
    Probe& probe = phone.root().Add<Probe>(calls);
    phone.Wait(0.5);
    probe.SetEnabled(false);
    // Longer than the half second that was left, which shows that the interrupted set-up does not
    // finish in the background.
    phone.Wait(1);
    EXPECT_EQ(probe.flags(), "");

    probe.SetEnabled(true);
    phone.Wait(1);
    EXPECT_EQ(probe.flags(), "started set");
    // Two starts and nothing else: a set-up that never completed is neither followed by the
    // disable hook nor resumed through the enable hook.
    EXPECT_EQ(calls, (QStringList{"start", "start"}));
}

TEST_F(LifecycleTest, DestructionReleasesThePicturesOfActiveChildrenWhenAllowed) {
    // Only the first pair has both permissions, so only there must the picture go; each of the
    // others lacks one.
    for (const auto [canClean, isRecommended] : {std::pair{true, true}, {true, false}, {false, true}}) {
        phone.Launch();
        ApplicationController::Instance->useRecommendedSettings = isRecommended;
        Image& shown = phone.root().AddChild("Shown").Add<Image>();
        Image& hidden = phone.root().AddChild("Hidden").Add<Image>();
        shown.sprite = Sprite::Icon("star");
        // Both images hold the same sprite, so the only difference between them is that one object
        // is inactive.
        hidden.sprite = shown.sprite();
        hidden.object().SetActive(false);

        Probe& probe = phone.root().Add<Probe>(calls);
        probe.canCleanMemoryOnDestroy = canClean;
        probe.Destroy();
        phone.Step();
        // A released picture reads as a null sprite. Clearing `shown` must leave the inactive
        // image's sprite alone in all three rounds.
        EXPECT_EQ(!shown.sprite(), canClean && isRecommended);
        EXPECT_TRUE(hidden.sprite());
    }
}

TEST_F(LifecycleTest, TheServicesGetReadyInOrderWhereverTheyStand) {
    std::array order = Chain;
    // The first run takes the exact reverse of the chain, the worst case for services that wait
    // for each other. The three later runs use shuffles from a fixed seed.
    std::ranges::reverse(order);
    for (std::mt19937 random(1); const int run : std::views::iota(0, 4)) {
        SCOPED_TRACE(run);
        phone.Phone::Launch([&](SceneObject& app) {
            for (const Service& service : order)
                app.AddChild("Service", service.add);
        });
        // Half a second is enough for the services but falls inside the second that RootView
        // spends in Create, so the view exists and is not ready. The next wait brings the total to
        // 1.5 seconds, past its end.
        phone.Wait(0.5);
        EXPECT_TRUE(phone.root().GetInChildren<RootView>()->foundServicesReady);
        EXPECT_FALSE(ViewController::IsReady() || SceneController::CanOptimise);
        phone.Wait(1);
        EXPECT_TRUE(ViewController::IsReady() && SceneController::CanOptimise);
        std::ranges::shuffle(order, random);
    }
}

TEST_F(LifecycleTest, AMissingServiceHoldsBackAllThatComeAfterIt) {
    for (const Service& missing : Chain) {
        phone.Phone::Launch([&](SceneObject& app) {
            for (const Service& service : Chain)
                if (&service != &missing)
                    service.add(app);
        });
        // Longer than RootView's second, so a view that is still unready is held back and not
        // merely slow.
        phone.Wait(2);
        // Addresses in the array follow its order. With AppStrings missing, at index 2, entries 0
        // and 1 must be ready and entries 2 to 9 not. The index is printed on failure.
        for (const Service& service : Chain)
            EXPECT_EQ(service.isReady(), &service < &missing) << &missing - Chain.data();
        // The gate begins locked, and the scene controller opens it.
        EXPECT_EQ(InteractibilityController::AllowInput(), SceneController::IsReady());
    }
}

TEST_F(LifecycleTest, ASecondInstanceRemovesItselfAndTheFirstSurvivesBeingEnabledAgain) {
    // The usual launch already has an IOController, so this one is the second and must be gone
    // from "Content" afterwards.
    phone.Launch([](SceneObject& content) { content.Add<IOController>(); });
    EXPECT_FALSE(phone.root().Find("Content")->Get<IOController>());

    for (const Ref<OrvaneBase>& service : phone.scene().canvas().GetAllInChildren<OrvaneBase>()) {
        SCOPED_TRACE(ClassName(service->type()).toStdString());
        service->SetEnabled(false);
        // MemoryOptimiser comes last among the services before the view, so it stands for the
        // whole chain: disabling any one of them must make it unready at once, and a single step
        // must restore it.
        EXPECT_FALSE(MemoryOptimiser::IsReady());
        service->SetEnabled(true);
        phone.Step();
        EXPECT_TRUE(MemoryOptimiser::IsReady());
        EXPECT_TRUE(InteractibilityController::AllowInput());
    }
}

TEST_F(LifecycleTest, TheWatchdogLeavesAHealthyStartUnseen) {
    LaunchWith([](SceneObject&) {});
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(MemoryOptimiser::IsReady());
    EXPECT_FALSE(phone.root().GetInChildren<OrvaneWatchdog>());
}

TEST_F(LifecycleTest, AMalformedStringTableIsLoggedAndTheWatchdogNamesItsService) {
    const CapturedLog log;
    expectedExceptions = 1;
    float progress = 0;
    LaunchWith([&](SceneObject& services) {
        // The entry has no "code" key, which is what the logged message must name.
        services.Get<AppStrings>()->textAsset = R"({"all": [{"values": []}]})";
        services.Get<OrvaneWatchdog>()->onOrvaneProgress.Add([&](float share) { progress = share; });
    });
    EXPECT_TRUE(log.text().contains(QRegularExpression("string table is malformed.*'code'")));
    // AppStrings is third in Chain, so two services are ready before it, out of the nine that
    // precede RootView.
    EXPECT_FLOAT_EQ(progress, 2.0f / 9);

    const QString waiting = "Waiting for: Kestrelworks::Orvane::AppStrings";
    phone.WaitUntil([&] { return label() == waiting; }, "the label");
    // Each step adds one mark to the label, up to twenty; the step after that starts again with
    // the bare text.
    phone.Step(20);
    EXPECT_EQ(label(), waiting + QString(" * ").repeated(20));
    phone.Step();
    EXPECT_EQ(label(), waiting);
}

TEST_F(LifecycleTest, TheLoggerWritesOnlyWhileDebuggingWithoutTheRecommendedSettings) {
    for (const bool isRecommended : {false, true}) {
        const CapturedLog log;
        LaunchWith([&](SceneObject& services) {
            ApplicationController& settings = *services.Get<ApplicationController>();
            settings.useRecommendedSettings = isRecommended;
            settings.isDebug = true;
            // With warnings off, "Careful" must appear in neither run, so the expected log holds
            // the error alone.
            settings.logWarnings = false;
        });
        Logger::Log("Careful", LogType::WARNING);
        Logger::Log("Broken", LogType::ERROR, IOController::Instance.get());

        const QString line = "ERROR : Broken by IOController @ 12:00:00.017 PM";
        EXPECT_EQ(log.text(), isRecommended ? "" : line);
        EXPECT_EQ(ApplicationController::Instance->logErrors, !isRecommended);
        // The result of the deletion tells whether a log file was written. It also clears the
        // first run's file away, which would otherwise make the second run, where false is
        // expected, find a leftover.
        EXPECT_EQ(IOController::DeleteFile("Log_20260610_120000.txt", phone.machine.profile.persistentDataPath),
                  !isRecommended);
    }
}

TEST_F(LifecycleTest, TheTablesAnswerFromTheFirstEntryOfACode) {
    // Asked before any launch, the table answers with an empty string.
    EXPECT_EQ(AppStrings::Get("A"), "");
    LaunchWith([](SceneObject& services) {
        services.Get<AppStrings>()->textAsset = R"({"all": [{"code": "A", "values": ["one", "um"]},
            {"code": "A", "values": ["other"]}, {"code": "7", "values": ["seven"]}, {"code": "EMPTY", "values": []}]})";
        services.Get<AppColors>()->appColors = {{"GOLD", {White, Black}}};
    });
    // "A" is already in the table, so this changes nothing, while the unknown "NEW" is added.
    AppStrings::Set("A", {"replaced"});
    AppStrings::Set("NEW", {"added"});
    MainController::SetLanguage(Language::PT);

    // Index -1 follows the current language, here the second value, "um". An index outside the
    // values, such as 5 or -2, falls back to the first, as does -1 for "7", which has a single
    // value. Codes are matched with their case, so "a" finds nothing.
    const std::tuple<QString, int, QString> cases[] = {
        {"A", 0, "one"}, {"A", 1, "um"},   {"A", -1, "um"},    {"A", 5, "one"},     {"A", -2, "one"},
        {"a", 0, ""},    {"EMPTY", 0, ""}, {"7", -1, "seven"}, {"NEW", 0, "added"},
    };
    for (const auto& [code, index, text] : cases)
        EXPECT_EQ(AppStrings::Get(code, index), text) << code.toStdString() << ' ' << index;

    EXPECT_EQ(AppColors::Get("RED"), Transparent);
    // For colours -1 follows the theme: the first of the pair until the theme is set to dark, then
    // the second.
    EXPECT_EQ(AppColors::Get("GOLD", -1), White);
    MainController::SetTheme(Theme::DARK);
    EXPECT_EQ(AppColors::Get("GOLD", -1), Black);
}
