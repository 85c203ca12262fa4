/*
 * Moves the app between tab pages, overlay screens and address pickers. `_Cover` and `_Push` put
 * something on a level, and `_Pop` takes it off, overlays before pickers. A new address goes
 * through `_ChangeAddress`, which slides the main view out, reloads and slides it in again. Steps
 * that wait are routines, and other code runs meanwhile, so a `Ref` tested before a `co_await` may
 * be empty after it. The rest reports unsaved settings, holds up a close and winds up a deleted
 * account.
 */
#include "shell/blur_controller.h"
#include "shell/settings_notices.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

// `InfoController::Continue` stores 1 under the same literal name. If the two differed, the
// explanation would return even after its rules were accepted.
constexpr auto RewardsInfoSetting = "Info_Rewards";

} // namespace

void ViewControllerExtension::Credentials() {
    if (!menuController)
        _ToggleUnselectedOff();
    // The screen gets "2" when the Firebase user passes its own check and only the full one fails,
    // and "1" in every other case.
    const bool lacksOnlyPhone = User::isComplete(Firebase().firebaseUser) && !Firebase().isFullComplete();
    _Cover(credentialsController, "Credentials", lacksOnlyPhone ? "2" : "1");
}

void ViewControllerExtension::Info() {
    _Cover(infoController, "Info");
}

void ViewControllerExtension::FirstAddress() {
    _Cover(firstAddressController, "FirstAddress");
}

void ViewControllerExtension::MoreAddress() {
    _Cover(moreAddressController, "MoreAddress");
}

void ViewControllerExtension::Addresses() {
    _ToggleUnselectedOff();
    _Cover(addressesController, "Addresses");
}

/// The top one first.
std::vector<Ref<OverlayScreen>> ViewControllerExtension::_openScreens() const {
    // The order matters: `_Pop(false)` closes the first entry alone, and `_Pop(true)` goes through
    // the list from the front.
    std::vector screens{addressesController,   moreAddressController, firstAddressController, infoController,
                        credentialsController, menuFoodController,    menuController};
    std::erase_if(screens, [](const Ref<OverlayScreen>& screen) { return !screen; });
    return screens;
}

/// Opens a screen on the top level, unless it is open.
void ViewControllerExtension::_Cover(Ref<OverlayScreen>& screen, const QString& name, const QString& data) {
    // The `Ref` empties once its screen is destroyed, so a repeated call is dropped until the
    // earlier screen has really gone.
    if (screen)
        return;
    screen = _Make(name, data, TopLevel);
    StartRoutine(_Show(screen, TopLevel));
}

Ref<OverlayScreen> ViewControllerExtension::_Make(const QString& name, const QString& data, int level) {
    return SceneController::Populate("Prefabs/001Advanced/" + name, data, levels[level].container(), false, name)
        .front()
        ->Get<OverlayScreen>();
}

/// Opens the screen, and switches off the screens that it has covered.
Routine ViewControllerExtension::_Show(Ref<OverlayScreen> screen, int level) {
    const InputLock lock;
    levels[level].camera->isOn = true;
    screen->ForceRun(true);
    // The covered levels stay on while the new screen comes in; switched off at once, they would
    // leave nothing to see behind it.
    co_await Constants::WaitForQuarterSecond;
    co_await EndOfFrame;
    for (int below = MenuLevel; below < level; ++below)
        levels[below].camera->isOn = false;
}

Routine ViewControllerExtension::_Close(Ref<OverlayScreen> screen, bool showsBasket) {
    const int level = screen == menuController ? MenuLevel : screen == menuFoodController ? FoodLevel : TopLevel;
    // The pages come back when the menu itself closes or when none is open. Under an open menu
    // they stay as they are.
    if (level == MenuLevel || !menuController)
        _Toggle(true);
    // Goes down to the first level that is on after its refresh and leaves those below it alone.
    // If the food level comes on under closing credentials, the menu level is not touched.
    for (int below = level - 1; below >= MenuLevel; --below) {
        levels[below].Refresh();
        if (levels[below].camera->isOn())
            break;
    }
    screen->ForceRun(false);
    basketController->ForceRun(showsBasket && level != MenuLevel && canShowBasket());
    // The last refresh waits until the screen is destroyed and no longer stands on its level.
    co_await Until([screen] { return !screen; });
    levels[level].Refresh();
}

void ViewControllerExtension::Push(const QString& path) {
    StartRoutine(_Push(path));
}

// The routine takes the path by value: a reference could dangle after the first wait, when the
// caller has long returned.
Routine ViewControllerExtension::_Push(QString path) {
    const InputLock lock;
    {
        const Loading loading;
        co_await _LoadPlaces(path);
    }
    // Leaves before `paths` or `_navs` has changed, so nothing has to be undone.
    if (_CheckHorriblyWrong())
        co_return;

    _ToggleUnselectedOff();
    // `paths` and `_navs` grow together here and shrink together in `_PopPickers`, which takes the
    // last of both. Out of step, it would destroy the wrong picker.
    paths << path;
    StartRoutine(_Blur());
    levels[MenuLevel].camera->isOn = true;
    const auto made = SceneController::Populate("Prefabs/998Stackviews/" + path, QString(),
                                                levels[MenuLevel].container(), false, path);
    _navs.push_back(made.front()->Get<GameObjectController>());
    OnPush.Invoke();
}

void ViewControllerExtension::Pop(bool toRoot) {
    StartRoutine(_Pop(toRoot));
}

Routine ViewControllerExtension::_Pop(bool toRoot) {
    // A correction ends only with a neighbourhood picked, so its first picker stays.
    if (addressCorrection && (toRoot || paths.size() == 1))
        co_return;
    const InputLock lock;
    // With credentials open over a menu, `Pop(false)` closes the credentials and returns, while
    // `Pop(true)` closes both, one after the other, and then all pickers.
    for (const Ref<OverlayScreen>& screen : _openScreens()) {
        if (screen) // another `_Pop` may have closed it meanwhile
            co_await _Close(screen, !toRoot);
        if (!toRoot)
            co_return;
    }
    co_await _PopPickers(toRoot ? int(paths.size()) : 1);
}

Routine ViewControllerExtension::_PopPickers(int count) {
    _Toggle(true);
    // Ends early when the pickers run out. With none open, a count of 1 merely toggles the pages
    // and refreshes the level.
    for (; count > 0 && !paths.isEmpty(); --count) {
        BackButtonController::Unqueue(paths.takeLast());
        // The backdrop goes with the last picker; its removal is started and not awaited, so the
        // two leave side by side.
        if (paths.isEmpty())
            StartRoutine(_Unblur());
        _navs.back()->Destroy();
        _navs.pop_back();
        OnPop.Invoke();
        co_await EndOfFrame;
    }
    co_await Constants::WaitForHalfSecond;
    levels[MenuLevel].Refresh();
}

Routine ViewControllerExtension::_Blur() {
    const InputLock lock;
    levels[BackdropLevel].camera->isOn = true;
    // Every push comes here, but a later picker finds the backdrop of the first and shares it.
    if (!BlurController::Instance)
        SceneController::Populate("Prefabs/999Misc/Blur", QString(), levels[BackdropLevel].container(), false, "Blur");
    co_await EndOfFrame;
}

Routine ViewControllerExtension::_Unblur() {
    const InputLock lock;
    BlurController::Instance->object().Get<GameObjectController>()->Destroy();
    co_await Until([] { return !BlurController::Instance; });
    levels[BackdropLevel].Refresh();
}

void ViewControllerExtension::OnNavBar() {
    const int code = NavBarController::Instance->code();
    for (int tab = 0; tab < std::ssize(pages); ++tab)
        pages[tab]->SetShown(tab == code);
    _OfferInfo();
}

/// The rewards tab explains itself until the user has accepted its rules, but never over another screen.
void ViewControllerExtension::_OfferInfo() {
    // While an address changes, the main view is out and the offer is passed over;
    // `_ChangeAddress` therefore repeats it at its end.
    const bool isDue = Firebase().isFullComplete() && CurrentDevice().settings.GetInt(RewardsInfoSetting) == 0;
    if (isDue && NavBarController::Instance->code() == RewardsTab && _isMainViewIn && !_isCovered())
        Info();
}

void ViewControllerExtension::_Toggle(bool value) const {
    for (const Ref<TabPage>& page : _tabPages)
        page->OnToggle(value);
}

void ViewControllerExtension::_ToggleUnselectedOff() const {
    for (int tab = 0; tab < std::ssize(_tabPages); ++tab)
        _tabPages[tab]->OnToggle(tab == NavBarController::Instance->code());
}

Routine ViewControllerExtension::_SlideMainView(bool isIn) {
    const InputLock lock;
    // The flag turns before the clip plays, so it tells where the view is heading, and a second
    // call in the same direction plays nothing.
    if (std::exchange(_isMainViewIn, isIn) != isIn)
        co_await Seconds(PlayClip(*mainAnimation, "AppLaunchAlt", isIn));
}

/// The bar is in while the user has an address.
Routine ViewControllerExtension::_SlideNavBar() {
    const bool isIn = activeAddress();
    // The clip's position serves as the state: a time above 0 means that the bar is in. It plays
    // only when that differs from what the address calls for.
    if ((navBarAnimation->clip("NavBar").time() > 0) != isIn)
        co_await Seconds(PlayClip(*navBarAnimation, "NavBar", isIn));
}

Routine ViewControllerExtension::_ForceToOrders() {
    co_await _Pop(true);
    if (const auto listTop = pages[OrdersTab]->object().GetInChildren<ListTopController>())
        listTop->ForceRun();
    NavBarController& navBar = *NavBarController::Instance;
    // `ForceRun` ignores the tab that is already selected, so its listeners are told directly to
    // bring the orders up to date.
    if (navBar.code() == OrdersTab)
        co_return navBar.OnNavBar.Invoke();
    navBar.ForceRun(OrdersTab);
    co_await Constants::WaitForHalfSecond;
}

void ViewControllerExtension::NewAddress() {
    StartRoutine(_NewAddress());
}

Routine ViewControllerExtension::_NewAddress() {
    co_await _Pop(false);
    co_await _Push("Cities");
}

void ViewControllerExtension::ChangeTempAddress() {
    if (selectedNeighbourhood())
        StartRoutine(_ChangeTempAddress());
}

Routine ViewControllerExtension::_ChangeTempAddress() {
    const InputLock lock;
    // Built before the selected codes are emptied below; `_ChangeAddress` still needs the
    // address's code after that.
    const Address address(selectedCity()->code, selectedCity()->name, selectedDistrict()->code,
                          selectedDistrict()->name, selectedNeighbourhood()->code, selectedNeighbourhood()->name);
    // The addresses as they were are put back when the new one cannot be stored: the pickers stay, to try again.
    const QList<Address> addresses = user->addresses;
    const QString activeCode = user->activeAddressCode;
    user->AddAddress(address);
    // Without a fully complete user the address is kept in `user` alone, and the backend is not
    // asked.
    if (Firebase().isFullComplete()) {
        const Loading loading;
        BackendCall call;
        co_await call.RunQuietly(&FirebaseController::SaveAddresses, QString(), QString());
        if (call.failed()) {
            // The user may have gone during the wait.
            if (user) {
                user->addresses = addresses;
                user->activeAddressCode = activeCode;
            }
            // Unless the backend could not be asked whether it holds the address, it does not.
            const QString unknown = AppStrings::Get("ADDRESS_UNKNOWN");
            co_return ShowToast(call.text() == unknown ? unknown : AppStrings::Get("ADDRESS_NOT_SAVED"));
        }
    }
    co_await _Pop(true);
    selectedCityCode = selectedDistrictCode = selectedNeighbourhoodCode = QString();
    co_await _ChangeAddress(address.code, true);
}

void ViewControllerExtension::ChangeAddress(const QString& code) {
    StartRoutine(_ChangeAddress(code, false));
}

/// With `isTemp` the user's active address is the wanted one already.
Routine ViewControllerExtension::_ChangeAddress(QString code, bool isTemp) {
    InputLock lock;
    _LeaveBasket();
    co_await _SlideMainView(false);

    Loading loading;
    const double start = Scene::Current().time();
    BackendCall call;
    if (!isTemp)
        co_await call.Run(&FirebaseController::SetActiveAddressCode, code);
    // With `isTemp` no call has run and there is no result to ask for, so `isTemp` is tested
    // first. After a failed call nothing is reloaded, and the old view slides back in.
    if (isTemp || !call.failed()) {
        _Toggle(false); // no page rebuilds from half of the new data
        co_await _Reload();
        lock = InputLock(); // a correction has dropped the first
        // A load that took 0.3 seconds waits 0.7 more here.
        co_await HoldLoaderFrom(start);
    }
    // Let go before the view slides in rather than at the end of the routine; the destructor then
    // finds nothing left to release.
    loading.Release();
    ToggleInterceptor(false);
    co_await _SlideMainView(true);
    co_await _SlideNavBar();
    _OfferInfo();
}

/// Loads what depends on the user and the address, and waits until the pages show it.
Routine ViewControllerExtension::_Reload() {
    co_await _LoadUserData();
    co_await _LoadHome();
    const InputLock lock;
    _CheckHorriblyWrong();

    _Toggle(!menuController);
    if (!activeAddress())
        NavBarController::Instance->ForceRun(HomeTab);
    OnActiveAddressChanged.Invoke();
    // Needed even after `ForceRun` above, which stays silent when the home tab is already
    // selected.
    NavBarController::Instance->OnNavBar.Invoke();
    co_await Constants::WaitForHalfSecond;
    co_await Until([this] {
        return waitCounter() == 0 && std::ranges::none_of(_tabPages, [](const auto& page) { return page->isBusy(); });
    });
}

void ViewControllerExtension::OnCredentialsComplete() {
    StartRoutine(_OnCredentialsComplete());
}

Routine ViewControllerExtension::_OnCredentialsComplete() {
    const InputLock lock;
    Pop(false);
    co_await Constants::WaitForHalfSecond;
    // With the neighbourhood loaded, a reload is enough. Otherwise an open menu is closed first
    // and the whole address change runs, with `isTemp` set because the code is the user's active
    // one already.
    if (isNeighbourhoodLoaded()) {
        const Loading loading;
        Tag(activeTag); // the user's inviter now ranks first
        co_return co_await _Reload();
    }
    if (menuController) {
        // The flag is up only while the menu closes.
        _isOnCredentialsComplete = true;
        co_await _Pop(false);
        _isOnCredentialsComplete = false;
        co_await Constants::WaitForHalfSecond;
    }
    co_await _ChangeAddress(user->activeAddressCode, true);
    co_await Constants::WaitForHalfSecond;
}

void ViewControllerExtension::OnCreated() {
    Instance = this;
    Scene::Current().mayClose = [this] { return _MayClose(); };
}

void ViewControllerExtension::OnDestroyProcedure() {
    // The handler holds `this`, so it must not outlive the object.
    Scene::Current().mayClose = nullptr;
    ViewController::OnDestroyProcedure();
}

/// Once, when the disk first refuses a change of the settings, and again after they have been stored meanwhile; not
/// for a file that start-up has said holds them for the run. It waits while another message shows, and is said only
/// once it has shown long enough to be read: a message that takes its place sooner has not said it.
void ViewControllerExtension::_SayIfUnsaved() {
    constexpr double SecondsToReadIt = 2;
    const platform::Settings& settings = CurrentDevice().settings;
    // A successful save clears both marks, so that a later refusal is told again.
    if (settings.isSaved()) {
        _isUnsavedSaid = false;
        _unsavedShownAt = -1;
        return;
    }
    const bool isHeldAndSaid = settings.unreadable() && settings.unreadable()->setAsideAs.isEmpty();
    if (_isUnsavedSaid || isHeldAndSaid)
        return;
    const QString notice = UnsavedNotice(settings.fault());
    const NotificationController& toast = *NotificationController::SimpleTimedNotificationController;
    const double now = Scene::Current().time();
    // First seen at 10 seconds, the notice counts as said from 12 on. If another message replaces
    // it at 11, the time is forgotten and the count begins again when the notice returns.
    if (toast.state && toast.text->text() == notice) {
        if (_unsavedShownAt < 0)
            _unsavedShownAt = now;
        _isUnsavedSaid = now - _unsavedShownAt >= SecondsToReadIt;
        return;
    }
    _unsavedShownAt = -1;
    if (!toast.state)
        ShowToast(notice);
}

/// A close with settings that cannot be stored is held up once, to say that they would be lost.
bool ViewControllerExtension::_MayClose() {
    // The first failed flush sets the flag and refuses the close; the next attempt finds it set
    // and goes through. A successful flush leaves the flag alone.
    if (CurrentDevice().settings.Flush() || std::exchange(_isCloseWarned, true))
        return true;
    ShowToast(AppStrings::Get("SETTINGS_UNSAVED_CLOSE"), true);
    return false;
}

void ViewControllerExtension::Intercept() const {
    if (InteractibilityController::AllowInput())
        OnIntercept.Invoke();
}

Routine ViewControllerExtension::Uncreate(Deletion value) {
    switch (value) {
    case Deletion::Begun:
        _deleting.emplace();
        co_await _SlideMainView(false);
        _Toggle(false);
        break;
    // Undoes `Begun` in reverse: the pages are on again before the view slides in.
    case Deletion::Failed:
        _deleting.reset();
        _Toggle(true);
        co_await _SlideMainView(true);
        break;
    // `CheckDeleted` comes here without `Begun`, and then the reset of `_deleting` has nothing to
    // clear. The object is destroyed last, after the colour change that still uses its
    // `background`.
    case Deletion::Done:
        Firebase().StopListeners();
        CurrentDevice().settings.DeleteAll();
        co_await LerperController::Lerp(motion::Overlay, AppColors::Get("DARK_GOLD"), AppColors::Get("DARK_RED"),
                                        [this](Color color) { background->color = color; });
        _deleting.reset();
        locker->SetActive(true);
        object().Destroy();
    }
}

Routine ViewControllerExtension::CheckDeleted() {
    BackendCall check;
    co_await check.RunQuietly(&FirebaseController::IsAccountGone);
    // Only a check that succeeds counts as proof that the account is gone. Any failure ends
    // quietly and leaves everything in place.
    if (check.failed())
        co_return;
    ShowToast(AppStrings::Get("DELETE_COMPLETE"));
    co_await Uncreate(Deletion::Done);
}
