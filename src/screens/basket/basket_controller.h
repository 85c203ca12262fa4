#pragma once

#include "shell/shell.h"

class BasketOrderFoodController;
class Receipt;
class ScrollRectInterceptor;

/// The basket: a strip under its restaurant's menu, which opens to a sheet of its lines and from there to the receipt.
class BasketController final : public Component, public BasketSheet {
public:
    static inline const QString Clip = "OverlayMove";

    Ref<Text> priceMain;
    Ref<SceneObject> foodsContainerMain;
    Ref<SceneObject> background; ///< active while the sheet is open, like `logo`
    Ref<ProceduralAnimator> logo;
    Ref<ScrollRectInterceptor> scrollRectInterceptor;
    Ref<GameObjectController> fullScreenGameObjectController;
    Ref<Receipt> receipt;
    Ref<Text> nextReward;

    /// Counts to the basket's total; with `isFull` it also lists the lines anew, and collapses the sheet.
    void SetSelf(bool isFull);
    void UnsetSelf() override;
    void ForceRun(bool state) override;
    void OnBasketChanged();

    /// Opens the strip, or collapses the sheet.
    void Run();
    void OnWelcomed();
    void OnDismissed();
    /// That line has opened its drawer; null when one has closed its own.
    void OnFoodRan(Ref<BasketOrderFoodController> line);

    // The receipt: open, close and send.
    void Create();
    void Uncreate();
    void Complete();
    void Notes();
    void OnNotesClosed(const QString& value);
    void PaymentMethod(int value);

private:
    void OnCreated() override { Root().OnBasketChanged.Add(this, &BasketController::OnBasketChanged); }

    Routine _OnBasketChanged();
    Routine _SetSelfPrice(float price);
    void _ShowPrice(float price);
    Routine _Run(bool state);

    /// When the address or the invitation is missing, it opens the screen that asks for it.
    bool _PassesGates();
    Routine _Create();
    Routine _Uncreate();
    void _PrintNote();
    void _PrintStars();

    bool _state = false;        ///< the strip or the sheet shows
    bool _isInit = true;        ///< the next total counts up from 0
    bool _isFullScreen = false; ///< the receipt is open, or comes back with the sheet
    float _currentPrice = 0;
    Ref<BasketOrderFoodController> _basketOrderFoodController;
    RoutineHandle _count;
    RoutineHandle _move;
    QString _backButtonCode;
};

void BuildBasket(SceneObject& object);
