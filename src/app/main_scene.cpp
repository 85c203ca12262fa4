/*
 * Builds the app's object tree and wires it together. As the pieces are built, many of them leave
 * a reference to themselves in the root View, which is how the rest of the app reaches them. The
 * order of building is the order of layers: a later sibling lies over an earlier one. Events are
 * bound last, since that needs the nav bar, the toasts and the gateway in place.
 */
#include "app/main_scene.h"

#include "gateway/www_controller.h"
#include "orvane/services.h"
#include "screens/templates.h"
#include "shell/shell.h"
#include "shell/templates.h"
#include "widgets/widgets.h"

namespace {

using View = ViewControllerExtension;

constexpr float BannerHeight = 300;
constexpr float LockedIconSide = 160;

/// The splash's wordmark stays while the first page fades in over it only where that page has a wordmark of its own,
/// in the same place. Else the launch fades it out before the page begins to show: even in a cross-fade, it would
/// show through the page's title as a doubled header.
class SplashWordmark final : public Component {
public:
    Ref<SceneObject> page;

private:
    void OnLateUpdate() override {
        // Holds the splash's wordmark whole against the launch clip's fade while the main view has
        // a "Wordmark" of its own; with none, alpha is left to the clip. The search is repeated on
        // each call, so a page that arrives later counts too.
        if (page->Find("Wordmark"))
            object().GetOrAdd<CanvasGroup>().alpha = 1;
    }
};

// "Home" gives an object named "HomeSlot" for the template "Prefabs/Scene/Home".
Piece Slot(const QString& name) {
    return Piece(name + "Slot").Do([=](SceneObject& slot) { slot.Add<ScreenSlot>("Prefabs/Scene/" + name); });
}

Piece Page(View& root, const QString& name) {
    return Slot(name).With<CanvasGroup>([&root](CanvasGroup& page) {
        // Asked before this page joins the list: the first page finds it empty and is shown, the
        // rest start hidden. The other way round, none would be shown.
        page.SetShown(root.pages.empty());
        root.pages.emplace_back(page);
    });
}

// The layer starts switched off. `root.levels` must already have an entry for `level`, as the
// object is kept there as its camera.
Piece Level(View& root, int level) {
    return Piece(QString("Level%1").arg(level))
        .With<Layer>([](Layer& layer) { layer.isOn = false; })
        .Keep(root.levels.at(level).camera);
}

// The banner starts hidden and the version label empty; the root keeps both, so that they can be
// filled later.
Piece Splash(View& root) {
    return Stack({
                     Wordmark(Align::Start)
                         .Dock(Align::Stretch, Align::Start, {space::Text, WordmarkTop, space::Text, 0})
                         .With<SafeAreaController>(),
                     Picture({}, corner::Card)
                         .Named("CustomBanner")
                         .Height(BannerHeight)
                         .With<Image>([](Image& image) { image.fit = Fit::Contain; })
                         .Dock(Align::Stretch, Align::End, {space::Text, 0, space::Text, dimen::NavBar})
                         .Keep(root.banner)
                         .Hidden(),
                     Label({}, style::Small)
                         .Dock(Align::Centre, Align::End, {.bottom = space::Large})
                         .Keep(root.versionText),
                 })
        .Named("Splash");
}

// The courier lies lowest and starts hidden; the nav bar comes last, over the pages. Home is added
// first, which makes it the page shown at the start.
Piece MainView(View& root) {
    return Stack({
                     Slot("Courier").Hidden().Keep(root.speedController),
                     Page(root, "Home"),
                     Page(root, "Orders"),
                     Page(root, "Rewards"),
                     Page(root, "Account"),
                     NavBar().With<Animation>([&root](Animation& animation) { root.navBarAnimation = animation; }),
                 })
        .Named("MainView");
}

/// Every screen, the lowest first.
void BuildScreens(View& root) {
    SceneObject& object = root.object();
    // The splash goes in before the main view, which can therefore cover it while fading in.
    SceneObject& splash = Splash(root).Into(object);
    SceneObject& mainView = MainView(root).Into(object);
    splash.Find("Wordmark")->Add<SplashWordmark>().page = mainView;
    // The basket lies over the menus but under a food screen. The interceptor is last, over
    // everything else in this stack, and hands its presses to the root.
    Stack({
              Level(root, View::BackdropLevel),
              Level(root, View::MenuLevel),
              Slot("Basket"),
              Level(root, View::FoodLevel),
              Level(root, View::TopLevel),
              Slot("FullScreen"),
              Slot("Coin"),
              Piece("Effects").Keep(root.effectsContainer),
              Piece("Notifications").Keep(root.notificationsContainer),
              Piece("Interceptor")
                  .With<Button>([&root](Button& button) { button.onClick.Add([&root] { root.Intercept(); }); })
                  .Keep(root.interceptor),
          })
        .Onto(object);

    // The splash's wordmark leaves first, unless the page has one of its own (`SplashWordmark`); then the first page
    // fades in over the splash, and only then does the splash fade out. The wordmark, where the page has one too,
    // stays put and whole on every frame.
    const Curve left{{0, 1}, {motion::Switch, 0}};
    // Leaves 0 just as `left` arrives there, and reaches 1 just as `gone` begins to fall. At one
    // Switch the wordmark and the page are both at 0 over a whole splash; at two the page is
    // whole, and the splash may go. Launch has to be longer than two Switches.
    const Curve shown{{motion::Switch, 0}, {2 * motion::Switch, 1}};
    const Curve gone{{0, 1}, {2 * motion::Switch, 1}, {motion::Launch, 0}};
    AddClip(object, "AppLaunchAlt", {RiseIn(mainView)});
    const Curve inPlace{{0, 0}};
    root.mainAnimation = AddClip(object, "AppLaunch",
                                 {SlideScreens(mainView, inPlace), Fade(*splash.Find("Wordmark"), left),
                                  Fade(mainView, shown), Fade(splash, gone), Activate(splash, gone)});
}

void ShowByFading(SceneObject& object) {
    AddShowHide(object, {FadeIn(object)});
}

Piece Updater(View& root) {
    return Column({
                      Label("Tavrin'in yeni sürümü hazır.", style::CardTitle).Aligned(Align::Centre),
                      MainButton("Güncelle")
                          .With<SimpleButtonController>(
                              [](auto& button) { button.ignoreInteractibilityController = true; })
                          .OnPress([&root] { root.Updater(); }),
                  })
        .Named("Updater")
        .Spacing(space::Text)
        .Padding(Insets::All(space::Text))
        .Fill(color::Paper, corner::Sheet)
        .Dock(Align::Stretch, Align::Centre, Insets::All(space::Text))
        .Do(ShowByFading)
        .Keep(root.updater)
        .Hidden();
}

// Has no button: its text tells the user to open the app again to start over.
Piece Locker(View& root) {
    return Column({
                      Icon("lock", color::Gold, LockedIconSide),
                      Label("Hoşça kal", style::PageTitle.In(color::Paper)).Aligned(Align::Centre),
                      Label("Uygulamayı yeniden açarak baştan başlayabilirsin.", style::Body.In(color::Paper))
                          .Aligned(Align::Centre),
                  })
        .Named("Locker")
        .Across(Align::Centre)
        .Spacing(space::List)
        .Dock(Align::Stretch, Align::Centre, Insets::All(space::Large))
        .Do(ShowByFading)
        .Keep(root.locker)
        .Hidden();
}

/// The calls that go up the floors.
void BindEvents(SceneObject& scene, View& root, FirebaseController& gateway) {
    NavBarController& navBar = *scene.GetInChildren<NavBarController>();
    // Only the open tab is rebuilt, by raising the nav bar's own event again. A change in rewards
    // while another tab is open does nothing here.
    const auto rebuild = [&navBar](int tab) {
        if (navBar.code() == tab)
            navBar.OnNavBar.Invoke();
    };
    navBar.OnNavBar.Add(&root, &View::OnNavBar);
    gateway.OnRewardsChanged.Add(navBar, [rebuild] { rebuild(RewardsTab); });
    gateway.OnRewardsSpentChanged.Add(navBar, [rebuild] { rebuild(AccountTab); });
    gateway.OnStarsRose.Add(root, [&root](const QString& code) { root.coinController->Enable(code); });
    gateway.OnAnnouncementsDue.Add(root, [&root] { root.ShowNotifications(); });
    // Reaches just the toasts that exist by now, so they must be built before this runs.
    for (const Ref<NotificationController>& toast : scene.GetAllInChildren<NotificationController>())
        toast->OnRestore.Add(&root, &View::SelectBasket);
}

} // namespace

void BuildMainScene(SceneObject& object, cloud::Client& client, std::function<QString()> backendFault,
                    std::function<QString()> folderFault, std::function<QString()> unstoredFault) {
    Resources& resources = Scene::Current().resources;
    // Templates are registered before the slots that refer to them by name are built.
    AddShellTemplates(resources);
    AddScreenTemplates(resources);

    SceneObject& services = AddServices(object, ColorTable());
    SceneObject& background = Piece("Background").Fill(color::DarkGold).Into(object);
    auto& root = object.AddChild("RootView").Add<View>();
    root.version = TAVRIN_VERSION;
    root.backendFault = std::move(backendFault);
    root.folderFault = std::move(folderFault);
    root.unstoredFault = std::move(unstoredFault);
    root.background = background.Get<Image>();
    BuildScreens(root);
    // Added after the root view, and so over every screen in it.
    Stack({Updater(root), Locker(root), Loader(), Toasts()}).Onto(object);

    auto& gateway = services.Add<FirebaseController>(client, root);
    services.Add<WWWController>().logoPlaceholder = LogoPlaceholder();
    services.Add<BackButtonController>();
    services.Add<HapticController>();
    BindEvents(object, root, gateway);
}
