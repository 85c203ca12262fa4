#pragma once

#include "orvane/orvane.h"

// What the shell knows of the screens above it, besides `OverlayScreen` and `TabPage`. Components implement these.

class BasketSheet {
public:
    virtual ~BasketSheet() = default;

    /// Slides the sheet in or out. It stays out unless the root view's `canShowBasket` holds.
    virtual void ForceRun(bool state) = 0;
    /// Drops the basket and its stored copy, and hides the sheet.
    virtual void UnsetSelf() = 0;
};

/// The panels that cover every other screen.
class FullScreenHost {
public:
    virtual ~FullScreenHost() = default;

    /// With the field's text when it was confirmed, else with the original.
    StringCallback OnTextFieldClosed;

    virtual void ShowTextField(const QString& original, const QString& title, const Font& font, Color color,
                               int characterLimit) = 0;
    /// The panel waits for the clip that `animation` is playing.
    virtual void ShowComments(const QString& foodCode, Ref<Animation> animation) = 0;
    virtual void ShowQRCode() = 0;
    /// `originData` names the action of `originObject` that is taken up again after the rating.
    virtual void ShowRating(const QString& orderCode, Ref<SceneObject> originObject, const QString& originData) = 0;
    virtual void ShowOrder(const QString& orderCode) = 0;
};

/// The root view destroys the card of a restaurant that it refuses.
class RestaurantCard {
public:
    virtual ~RestaurantCard() = default;

    virtual const QString& restaurantCode() const = 0;
};

class CoinPopUp {
public:
    virtual ~CoinPopUp() = default;

    /// The user's stars at this restaurant have risen.
    virtual void Enable(const QString& restaurantCode) = 0;
};

/// Holds the place of a screen that lasts as long as the scene. The root view fills it behind the splash, once the
/// framework's services are ready.
class ScreenSlot final : public Component {
public:
    explicit ScreenSlot(QString path) : _path(std::move(path)) {}

    void Fill() { SceneController::InstantiateGameObject(_path, _path.section('/', -1), object()); }

private:
    QString _path;
};
