#pragma once

#include "model/order.h"
#include "orvane/orvane.h"

/// One row of the orders tab. Its data is the order's code. The row of an order in progress keeps up with it.
class OrderSelectorController final : public InstantiateController {
public:
    Ref<Image> background;
    Ref<Text> receiptCode;
    Ref<Text> status;
    Ref<Text> restaurant;
    Ref<Text> address;
    Ref<Text> separator; ///< between the address and the code
    Ref<Image> logo;
    /// How much of the time until the estimated arrival has passed.
    Ref<Image> filler;
    Ref<SceneObject> extra; ///< the bar and the shine of an order in progress

    void SetSelf(const QString& data) override;
    void Run();
    /// Opens the order's sheet.
    void ForceRun();

private:
    void OnLateUpdate() override;

    const Order* _order() const;
    void _ShowProgress(const Order& order);
    Routine _Run();

    QString _code;
    bool _isLive = false;
};
