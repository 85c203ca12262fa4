#pragma once

#include "model/order.h"
#include "screens/overlays/full_screen_panel.h"

class Receipt;

/// The receipt of a placed order. It follows the order's status while it is open.
class OrderPanel final : public FullScreenPanel {
public:
    /// The name under which the rating form takes `RunAction` up again.
    static constexpr auto RatingOrigin = "FullScreenController";

    Ref<Receipt> receipt;
    Ref<SimpleButtonController> callLine; ///< the restaurant's name and number
    Ref<SceneObject> callButton;
    Ref<SceneObject> complain;
    Ref<SceneObject> cancelled;
    Ref<Text> cancellationReason;
    Ref<Text> time;
    Ref<SimpleButtonController> action;
    Ref<Text> actionLabel;
    Ref<Image> actionBackground;
    Ref<Image> actionFill;

    void Show(const QString& orderCode);
    /// Cancels a new order, confirms the delivery of a current one, or repeats a previous one.
    void RunAction();
    void RunCall();
    void RunComplain();

private:
    void OnLateUpdate() override;

    const Order* _order() const;
    void _Print(const Order& order);
    /// What changes with the clock.
    void _Follow(const Order& order);
    void _AskToSet(const QString& question, OrderStatus status);
    void _Repeat();
    Routine _SetStatus(OrderStatus status);
    Routine _Complain(QString restaurantCode, QString complaint);

    QString _orderCode;
    OrderStatus _orderStatus = OrderStatus::COMMUNICATING; ///< the one printed
    RoutineHandle _statusChange;
};

void BuildOrderPanel(SceneObject& object);
