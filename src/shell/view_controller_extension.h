#pragma once

#include "model/app_state.h"
#include "orvane/orvane.h"
#include "shell/loader.h"
#include "shell/screens.h"

class OverlayScreen;
class TabPage;

/// Selects one of the root view's picture caches.
enum class ImageType { LOGO, BANNER };

/// The root view: it holds the app's state, starts the app, opens and closes every screen, and carries an order from
/// the restaurant to the backend. Every screen is below its object, and so ends with it.
class ViewControllerExtension final : public ViewController, public AppState {
public:
    /// Where overlays of one height go. Its layer is off while nothing of it can be seen.
    struct Level {
        Ref<Layer> camera;

        SceneObject& container() const { return camera->object(); }
        void Refresh() const { camera->isOn = container().childCount() > 0; }
    };

    /// The pickers share the menu's level.
    enum { BackdropLevel, MenuLevel, FoodLevel, TopLevel, LevelCount };

    /// The stages of an account's deletion.
    enum class Deletion { Begun, Failed, Done };

    static inline Ref<ViewControllerExtension> Instance;
    /// Start-up has loaded the app state.
    static inline SceneStatic<bool> IsReady;

    // Set by the scene.
    QString version;
    /// When the backend cannot answer for a reason that the user must see, it says which, in the user's words. A
    /// start-up that fails shows that in place of the usual text.
    std::function<QString()> backendFault;
    /// Why the backend could not keep the latest change that it refused, when the user must see it: a full disk.
    std::function<QString()> unstoredFault;
    /// Why the app cannot keep its own files, if it cannot; it then stays on the splash, saying so in the user's words.
    std::function<QString()> folderFault;
    std::array<Level, LevelCount> levels;
    std::vector<Ref<CanvasGroup>> pages; ///< by tab
    Ref<Animation> mainAnimation;
    Ref<Animation> navBarAnimation;
    Ref<SceneObject> notificationsContainer;
    Ref<SceneObject> effectsContainer;
    Ref<SceneObject> speedController; ///< the courier, active while an order is followed
    Ref<SceneObject> interceptor;
    Ref<GameObjectController> updater;
    Ref<GameObjectController> locker;
    Ref<Image> background;
    Ref<Image> banner;
    Ref<Text> versionText;

    // The screens that last, from the start of start-up.
    Ref<BasketSheet> basketController;
    Ref<FullScreenHost> fullScreenController;
    Ref<CoinPopUp> coinController;

    // The open overlays.
    Ref<OverlayScreen> menuController;
    Ref<OverlayScreen> menuFoodController;
    Ref<OverlayScreen> credentialsController;
    Ref<OverlayScreen> infoController;
    Ref<OverlayScreen> firstAddressController;
    Ref<OverlayScreen> moreAddressController;
    Ref<OverlayScreen> addressesController;
    QStringList paths; ///< the pushed pickers, the top one last

    /// The canvas's size.
    float width() const { return rect().size().x; }
    float height() const { return rect().size().y; }

    /// Shows the restaurant's picture if that is in memory, and else none.
    void ShareImage(const QString& code, Image& image, ImageType imageType, bool setAspectRatioFitter) const;

    // Start-up.
    void Updater() const;
    /// Opens the pager over the gateway's announcements.
    void ShowNotifications() const;
    /// Whether `restaurants` is the list of the active address. After a failed load it is empty instead.
    bool isNeighbourhoodLoaded() const;

    // Navigation.
    /// Opens the picker "Cities", "Districts" or "Neighbourhoods".
    void Push(const QString& path);
    /// Closes the top screen, or all of them.
    void Pop(bool toRoot);
    void Credentials();
    void Info();
    void FirstAddress();
    void MoreAddress();
    void Addresses();
    /// Closes the address list and opens the city picker.
    void NewAddress();
    /// Makes the picked place a new, active address.
    void ChangeTempAddress();
    /// Makes the address the active one, and loads what depends on it.
    void ChangeAddress(const QString& code);
    /// Closes the credentials, and loads what belongs to the user who has signed in.
    void OnCredentialsComplete();
    void OnNavBar();
    /// The interceptor covers every screen, and takes the taps.
    void ToggleInterceptor(bool state) const { interceptor->SetActive(state); }
    void Intercept() const;
    /// With `Done` it ends the root view, and the app stays on the locked screen.
    Routine Uncreate(Deletion value);
    /// After a request has failed: should the account turn out to have been deleted, ends as a deletion does.
    Routine CheckDeleted();

    // Ordering.
    /// Opens the menu, unless the restaurant cannot take an order now.
    void SelectRestaurant(const QString& code);
    void SelectRestaurantFromReward(const QString& code) { SelectRestaurant(code); }
    void SelectRestaurantInviterRestaurant() { SelectRestaurant(user->inviterRestaurantCode); }
    /// Opens the order's restaurant with the order's lines in a new basket.
    void SelectRestaurantFromOrder(const QString& orderCode);
    /// The menu has closed.
    void UnselectRestaurant();
    void SelectFood(const QString& foodCode);
    void SelectFoodFromBasket(const QString& lineCode);
    /// Restores the stored basket.
    void SelectBasket();
    void AddToBasket(const QList<BasketItem>& items);
    void UpdateBasket(const BasketItem& oldItem, const BasketItem& newItem);
    /// Raises no event: the caller refreshes its view.
    void RemoveFromBasket(const BasketItem& item);
    /// Prunes the basket against its menu, which must be loaded. One that loses every line is dropped.
    void FormatBasket();
    void CompleteBasket();
    /// Has the stored basket offered if its restaurant can take it, and else deletes it.
    bool CheckPreviousBasket();
    /// Follows an order that is under way, and shows the orders tab.
    bool CheckCurrentOrder();
    /// Opens the rating form if an order awaits one. The caller then stops, and the form resumes it afterwards.
    bool CheckRating(Ref<SceneObject> originObject, const QString& originData);
    /// The basket has lines, and the open menu is its restaurant's.
    bool canShowBasket() const;

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroyProcedure() override;
    void _SayIfUnsaved();
    bool _MayClose();

    // startup.cpp
    Routine Create() override;
    Routine _LoadAppState();
    void _PlaceScreens();
    bool _CheckService();
    int _Version() const;
    void _NoteVersion() const;
    Routine _LoadCustomBanner();
    template <class Operation, class... Arguments>
    Routine _Load(Operation operation, Arguments... arguments);
    Routine _LoadUser();
    Routine _LoadUserData();
    Routine _LoadPlaces(QString path);
    Routine _LoadHome();
    Routine _LoadRestaurants();
    Routine _CorrectAddress();
    bool _CheckWrong(const QString& textCode, bool isDeadEnd);
    bool _CheckFatallyWrong() { return _CheckWrong("FATALLY_WRONG", true); }
    bool _CheckHorriblyWrong() { return _CheckWrong("HORRIBLY_WRONG", false); }

    // navigation.cpp
    std::vector<Ref<OverlayScreen>> _openScreens() const;
    bool _isCovered() const { return !_openScreens().empty() || !paths.isEmpty(); }
    Ref<OverlayScreen> _Make(const QString& name, const QString& data, int level);
    Routine _Show(Ref<OverlayScreen> screen, int level);
    void _Cover(Ref<OverlayScreen>& screen, const QString& name, const QString& data = {});
    Routine _Close(Ref<OverlayScreen> screen, bool showsBasket);
    Routine _Push(QString path);
    Routine _Pop(bool toRoot);
    Routine _PopPickers(int count);
    Routine _Blur();
    Routine _Unblur();
    void _OfferInfo();
    void _Toggle(bool value) const;
    void _ToggleUnselectedOff() const;
    Routine _SlideMainView(bool isIn);
    Routine _SlideNavBar();
    Routine _ForceToOrders();
    Routine _NewAddress();
    Routine _ChangeTempAddress();
    Routine _ChangeAddress(QString code, bool isTemp);
    Routine _Reload();
    Routine _OnCredentialsComplete();

    // ordering.cpp
    bool _CheckRestaurantWrong(const QString& code);
    Routine _LoadRestaurant(QString code, std::optional<Basket> newBasket = {});
    Routine _LoadFood(QString foodCode, QString lineCode);
    void _LeaveBasket() const;
    Routine _WaitForBasket();
    QString _CheckoutRefusal() const;
    Routine _CompleteBasket();
    bool _CheckUnconfirmed();
    void _Follow(const Order* followed);

    std::vector<Ref<TabPage>> _tabPages;
    std::vector<Ref<GameObjectController>> _navs; ///< the pickers of `paths`
    int _loadErrors = 0;                          ///< since the last check
    bool _isOnCredentialsComplete = false;        ///< a menu closes for a change of address, not for the main view
    bool _isMainViewIn = true;
    std::optional<Loading> _deleting;
    std::optional<Basket> _unconfirmed; ///< was sent, and the backend could not be asked whether it has it
    bool _isUnsavedSaid = false;        ///< since the settings were last stored
    double _unsavedShownAt = -1;        ///< when the message that says so was first seen showing
    bool _isCloseWarned = false;        ///< a close has been held up for unstored settings
};

/// Throws once the account has been deleted.
inline ViewControllerExtension& Root() {
    return *ViewControllerExtension::Instance;
}
