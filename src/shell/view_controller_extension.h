#pragma once

#include "model/app_state.h"
#include "orvane/orvane.h"
#include "shell/screens.h"

class OverlayScreen;
class TabPage;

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

    /// The stages of an account's deletion.
    enum class Deletion { Begun, Failed, Done };

    static inline Ref<ViewControllerExtension> Instance;
    /// Start-up has loaded the app state.
    static inline SceneStatic<bool> IsReady;

    // Set by the scene.
    QString version;
    std::array<Level, 4> levels;         ///< the backdrop; the pickers and the menu; the food; what covers them all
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

    // Start-up.
    void Updater() const;
    /// Opens the pager over the gateway's announcements.
    void ShowNotifications();
    /// The restaurants are those of the active address. After a failed load there are none, and they are not.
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
    void Intercept() const;
    /// With `Done` it ends the root view, and the app stays on the locked screen.
    Routine Uncreate(Deletion value);

    // Ordering.
    /// Opens the menu, unless the restaurant cannot take an order now.
    void SelectRestaurant(const QString& code);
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
    void CompleteBasket();
    /// Opens the rating form if an order awaits one. The caller then stops, and the form resumes it afterwards.
    bool CheckRating(Ref<SceneObject> originObject, const QString& originData);
    /// The basket has lines, and the open menu is its restaurant's.
    bool canShowBasket() const;

private:
    void OnCreated() override { Instance = this; }
    void OnLateUpdate() override;

    Routine Create() override;
};

/// Throws once the account has been deleted.
inline ViewControllerExtension& Root() {
    return *ViewControllerExtension::Instance;
}
