#include "screens/orders/templates.h"

#include "screens/orders/order_selector_controller.h"
#include "screens/orders/orders_controller.h"
#include "screens/orders/speed_controller.h"

void AddOrdersTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Orders", BuildOrders);
    resources.AddTemplate("Prefabs/Scene/Courier", BuildCourier);
    resources.AddTemplate("Prefabs/000Simple/OrderSelector", BuildOrderSelector);
}
