/*
 * Takes the app from the splash to the home page. `Create` waits for the picture service, and
 * `_LoadAppState` then loads the app data, the user, the user's data and the home list, in that
 * order, since each stage reads what the one before has set. `_Load` counts failures in
 * `_loadErrors`, and `_CheckWrong` reports and clears the count, so a check follows each group of
 * loads. `IsReady` is set only when the last check passes.
 */
#include "codec/whole_file.h"
#include "gateway/picture_paths.h"
#include "gateway/www_controller.h"
#include "model/saved_login.h"
#include "platform/files.h"
#include "shell/notification_x_controller.h"
#include "shell/settings_notices.h"
#include "shell/shell.h"
#include "widgets/toasts.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr auto VersionSetting = "Version";
constexpr auto TempFolder = "Temp";

QString DataPath(const QString& name) {
    return CurrentDevice().profile.persistentDataPath + '/' + name;
}

Routine UntilEnded(std::vector<RoutineHandle> routines) {
    // The lambda holds its own copy of the handles, because the wait goes on after this function
    // has returned.
    return Until([routines] { return std::ranges::none_of(routines, &RoutineHandle::operator bool); });
}

/// The name comes from the backend and becomes that of a file among the app's own. Of those, only the cached pictures
/// and the temporary folder have a name that a picture could have.
bool IsBannerName(const QString& name) {
    // "summer" and "a.b.png" pass. "Temp", "images_x.png", ".png", "a/b.png" and "data.json" do
    // not, and neither does an empty name. The first character class excludes the dot, so a name
    // cannot begin with one.
    static const QRegularExpression Plain(R"(\A(?!Images_|Temp\z)[^/\\.\p{C}]+(\z|[^/\\\p{C}]*\.(png|jpe?g)\z))",
                                          QRegularExpression::CaseInsensitiveOption);
    return Plain.match(name).hasMatch();
}

QString CorrectionNotice(const Address& address) {
    const QString text =
        AppStrings::Get(address.isFull() ? "ADDRESS_CORRECTION_COMPLETE" : "ADDRESS_CORRECTION_INCOMPLETE");
    const QString place = CultureInfo_TR.toUpper(address.districtName + '/' + address.neighbourhoodName);
    // A full address puts its own name before the text; an incomplete one has only the district
    // and neighbourhood, in the place of the "%".
    return (address.isFull() ? CultureInfo_TR.toUpper(address.name) : QString()) + text.section('%', 0, 0) + place +
           text.section('%', 1);
}

void KeepFullFramerate(bool isKept) {
    FramerateOptimiser::IncreaseFramerate();
    FramerateOptimiser::Instance->use = !isKept;
}

} // namespace

template <class Operation, class... Arguments>
Routine ViewControllerExtension::_Load(Operation operation, Arguments... arguments) {
    BackendCall call;
    co_await call.RunQuietly(operation, arguments...);
    if (call.failed())
        ++_loadErrors;
}

Routine ViewControllerExtension::Create() {
    versionText->text = "V" + version;
    InputLock lock;
    Loading loading;
    // The splash is painted before anything else is built.
    do
        co_await EndOfFrame;
    while (!WWWController::IsReady);
    KeepFullFramerate(true);

    co_await _LoadAppState();
    lock = InputLock(); // a correction has dropped the first
    // Nothing is fit to be used after a failed load, so the input lock is kept beyond the end of
    // this routine.
    if (!IsReady)
        co_return lock.Keep();

    ToggleInterceptor(false);
    co_await EndOfFrame;
    // The pages were subscribed in `_PlaceScreens`. They expect the address event before the first
    // `OnNavBar`, and `IsReady` must be set by now, since `TabPage::OnNavBar` marks no rebuild as
    // due without it.
    OnActiveAddressChanged.Invoke();
    NavBarController::Instance->OnNavBar.Invoke();
    co_await Constants::WaitForHalfSecond;

    loading.Release();
    KeepFullFramerate(false);
    co_await Seconds(AnimationHelper::Play(*mainAnimation, "AppLaunch"));
    // Input is free from here on, although `lock` lasts until the routine ends.
    InteractibilityController::Reset();

    if (CheckPreviousBasket())
        co_await Constants::WaitForHalfSecond;
    if (CheckCurrentOrder())
        co_await Constants::WaitForHalfSecond;
    // There is no action to resume after the rating, hence the empty origin.
    if (CheckRating(nullptr, {}))
        co_await Constants::WaitForHalfSecond;
    // The terminal has been told where the damaged files are.
    const platform::Settings& settings = CurrentDevice().settings;
    // This notice goes before the plain one about lost settings, because for a file that was set
    // aside it already says whether the user must sign in again.
    if (const QString unreadable = UnreadableNotice(settings); !unreadable.isEmpty())
        ShowToast(unreadable);
    else if (settings.wereLost())
        Toast("SETTINGS_LOST");
}

/// Sets `IsReady`, or says why the app stays on the splash.
Routine ViewControllerExtension::_LoadAppState() {
    if (folderFault) {
        ShowToast(folderFault(), true);
        co_return;
    }
    // Both loads run while the screens are being built, so the two waits overlap.
    const std::vector loads{StartRoutine(_Load(&FirebaseController::Notifications)),
                            StartRoutine(_Load(&FirebaseController::AppData))};
    _PlaceScreens();
    co_await UntilEnded(loads);
    // The order matters: `_CheckService` reads fields of the gateway that are of use only once the
    // loads have succeeded.
    if (_CheckFatallyWrong() || !_CheckService())
        co_return;
    // Start-up does not wait for the banner, and a failure to get it is not counted in
    // `_loadErrors`.
    StartRoutine(_LoadCustomBanner());
    _NoteVersion();

    co_await _LoadUser();
    if (_CheckFatallyWrong())
        co_return;
    StartRoutine(_SlideNavBar());
    co_await _LoadUserData();
    if (_CheckFatallyWrong())
        co_return;
    co_await _LoadHome();
    IsReady = !_CheckFatallyWrong();
}

void ViewControllerExtension::_PlaceScreens() {
    // Filling the slots creates the components that the searches below look for, so it has to come
    // first.
    for (const Ref<ScreenSlot>& slot : object().GetAllInChildren<ScreenSlot>(true))
        slot->Fill();
    basketController = object().GetInChildren<BasketSheet>(true);
    fullScreenController = object().GetInChildren<FullScreenHost>(true);
    coinController = object().GetInChildren<CoinPopUp>(true);
    _tabPages = object().GetAllInChildren<TabPage>(true);
    for (const Ref<TabPage>& page : _tabPages) {
        OnActiveAddressChanged.Add(page, &TabPage::OnActiveAddressChanged);
        NavBarController::Instance->OnNavBar.Add(page, &TabPage::OnNavBar);
    }
}

/// Whether the backend lets this app run now.
bool ViewControllerExtension::_CheckService() {
    const FirebaseController& gateway = Firebase();
    // The lock is checked before the version, so an outdated app also shows the reason for a lock
    // instead of asking for an update.
    if (gateway.firebaseLock) {
        const QString& reason = gateway.firebaseNotification;
        ShowToast(reason.isEmpty() ? AppStrings::Get("LOCK_WRONG") : reason, true);
        return false;
    }
    if (Logger::IsOn()) {
        FirebaseController::Print(QString::number(gateway.firebaseVersion));
        FirebaseController::Print(QString::number(_Version()));
    }
    // The backend's number is a minimum: against 123, an app at 122 is stopped, and one at 123 or
    // 124 goes on.
    if (_Version() < gateway.firebaseVersion) {
        Toast("VERSION_WRONG");
        updater->SetActive(true);
        return false;
    }
    return true;
}

/// "1.2.3" gives 123, and "1.10.0" gives 200.
int ViewControllerExtension::_Version() const {
    int number = 0;
    for (const QString& part : version.split('.'))
        number = number * 10 + part.toInt();
    return number;
}

void ViewControllerExtension::_NoteVersion() const {
    platform::Settings& settings = CurrentDevice().settings;
    // With nothing stored yet the default of -1 differs from the app's number, so a first start
    // also clears the temporary folder.
    if (settings.GetInt(VersionSetting, -1) == _Version())
        return;
    QDir(DataPath(TempFolder)).removeRecursively();
    // The version is stored after the removal, so a start that is cut off in between clears the
    // folder again next time.
    settings.SetInt(VersionSetting, _Version());
}

void ViewControllerExtension::Updater() const {
    CurrentDevice().system.OpenUrl("market://details?id=" + Firebase().settings().storeId);
}

void ViewControllerExtension::ShowNotifications() const {
    SceneController::InstantiateGameObject("Prefabs/001Advanced/NotificationX", "NotificationX", notificationsContainer)
        ->Get<NotificationXController>()
        ->SetSelf();
}

Routine ViewControllerExtension::_LoadCustomBanner() {
    const QString name = Firebase().firebaseCustomBanner;
    if (!IsBannerName(name))
        co_return;
    codec::RemoveLeftovers(DataPath(name));
    // A missing file counts as empty bytes. Whenever no picture can be made of what the device
    // has, the banner is fetched.
    auto www = WWW::Of(CacheType::BANNER, platform::ReadFile(DataPath(name)).value_or(QByteArray()));
    if (!www) {
        co_await WWWController::Fetch(CacheType::BANNER, CustomBannerPath(name), [&www](auto got) { www = got; });
        if (!www)
            co_return;
        // The next start finds the picture under this name and does not fetch it, so a changed
        // banner shows only under a new name.
        platform::ReplaceFile(DataPath(name), www->bytes);
    }
    banner->sprite = www->sprite;
    banner->object().SetActive(true);
}

Routine ViewControllerExtension::_LoadUser() {
    if (const SavedLogin login = SavedLogin::Load(CurrentDevice()); login.isComplete()) {
        BackendCall call;
        // A failed login is not counted as a load error. If `user` is still empty afterwards, the
        // anonymous user takes over, and a failure of that does count.
        co_await call.RunQuietly(&FirebaseController::Login, login.savedEmail, login.savedPassword, true);
        if (call.failed())
            FirebaseController::Print("FB ERROR");
    }
    if (!user) {
        user.emplace();
        co_await _Load(&FirebaseController::Anonymous);
    }
}

/// What a registered user has at the active address.
Routine ViewControllerExtension::_LoadUserData() {
    if (!activeAddress() || !Firebase().isFullComplete())
        co_return;
    const std::vector loads{StartRoutine(_Load(&FirebaseController::GetRewards, activeAddress()->cityCode)),
                            StartRoutine(_Load(&FirebaseController::GetOrders, activeAddress()->code)),
                            StartRoutine(_Load(&FirebaseController::GetHistory)),
                            StartRoutine(_Load(&FirebaseController::GetBlocked))};
    co_await UntilEnded(loads);
}

/// What the picker of this name lists, unless that is loaded.
Routine ViewControllerExtension::_LoadPlaces(QString path) {
    // Without the selected city or district that a list belongs to, nothing is loaded and no error
    // is counted, so a caller that needs the list must check it.
    if (path == "Cities" && cities.isEmpty())
        co_await _Load(&FirebaseController::GetCities);
    else if (path == "Districts" && selectedCity() && selectedCity()->districts.isEmpty())
        co_await _Load(&FirebaseController::GetDistricts, selectedCityCode);
    else if (path == "Neighbourhoods" && selectedDistrict() && selectedDistrict()->neighbourhoods.isEmpty())
        co_await _Load(&FirebaseController::GetNeighbourhoods, selectedCityCode, selectedDistrictCode);
}

bool ViewControllerExtension::isNeighbourhoodLoaded() const {
    return activeAddress() && !loadedNeighbourhoodCode.isEmpty() &&
           activeAddress()->neighbourhoodCode == loadedNeighbourhoodCode;
}

/// What the home page lists: the restaurants of the active address, or without one the cities.
Routine ViewControllerExtension::_LoadHome() {
    if (isNeighbourhoodLoaded())
        co_return;
    // The old lists go before the load, so that a failure leaves them empty and does not show
    // another address's restaurants.
    restaurants.clear();
    loadedNeighbourhoodCode.clear();
    tags.clear();
    if (activeAddress()) {
        co_await _LoadRestaurants();
        _LoadTags();
    } else {
        co_await _LoadPlaces("Cities");
    }
}

Routine ViewControllerExtension::_LoadRestaurants() {
    BackendCall call;
    co_await call.RunQuietly(&FirebaseController::VerifyNeighbourhood, activeAddress()->neighbourhoodCode);
    // A switch of address gets here even when the user's own data did not load.
    const int earlierErrors = std::exchange(_loadErrors, 0);
    if (call.failed() && call.text() == FirebaseController::NEEDS_CORRECTION)
        co_await _CorrectAddress();
    else if (call.failed())
        ++_loadErrors;
    // Only the errors of this routine decide here, as the earlier ones were set aside above.
    if (_loadErrors == 0)
        co_await _Load(&FirebaseController::GetRestaurants, activeAddress()->neighbourhoodCode);
    // With 2 earlier errors and 1 from the correction, the restaurants are skipped and the next
    // check sees 3.
    _loadErrors += earlierErrors;
}

/// The backend no longer knows the neighbourhood, so the user picks it anew. This drops every input lock, and leaves
/// the interceptor showing.
Routine ViewControllerExtension::_CorrectAddress() {
    co_await _Load(&FirebaseController::GetCities);
    // `_LoadPlaces` and `selectedCity` go by this code, so it is set before the districts are
    // asked for.
    selectedCityCode = activeAddress()->cityCode;
    co_await _LoadPlaces("Districts");
    // An empty list would leave the user with a picker that offers nothing, so it counts as a
    // failure even when the call succeeded.
    if (!selectedCity() || selectedCity()->districts.isEmpty())
        ++_loadErrors;
    if (_loadErrors > 0)
        co_return;

    addressCorrection = true;
    // The loader gives way while the user is picking, until `Release` below.
    LoaderController::Suspension suspension;
    ToggleInterceptor(false);
    InteractibilityController::Reset();
    ShowToast(CorrectionNotice(*activeAddress()), true);
    co_await _Push("Districts");
    // The routine rests here until the pick has cleared the flag and filled the `corrected` fields
    // sent below.
    co_await Until([this] { return !addressCorrection; });

    // Blocks input again while the pickers close and the new address is sent.
    const InputLock lock;
    co_await _Pop(true);
    NotificationController::SimpleTimedNotificationController->Disable(false);
    suspension.Release();
    ToggleInterceptor(true);
    selectedCityCode = selectedDistrictCode = selectedNeighbourhoodCode = QString();
    co_await _Load(&FirebaseController::UpdateAddresses, correctedDistrictCode, correctedDistrictName,
                   correctedNeighbourhoodCode, correctedNeighbourhoodName);
}

/// Whether a load has failed since the last check. If so, the toast says it with this text; at a dead end, for good.
bool ViewControllerExtension::_CheckWrong(const QString& textCode, bool isDeadEnd) {
    // Reading the count also clears it, so a failure is reported once and does not spoil the next
    // check.
    const bool isWrong = std::exchange(_loadErrors, 0) > 0;
    // At a dead end the backend's own words come first, then the text for a server that did
    // answer, and last the one for `textCode`. The callback may be unset, so it is tested before
    // it is called.
    QString fault = isWrong && isDeadEnd && backendFault ? backendFault() : QString();
    if (isWrong && isDeadEnd && fault.isEmpty() && Firebase().wasLastFaultAnswered)
        fault = AppStrings::Get("SERVER_WRONG");
    if (isWrong)
        ShowToast(fault.isEmpty() ? AppStrings::Get(textCode) : fault, isDeadEnd);
    return isWrong;
}
