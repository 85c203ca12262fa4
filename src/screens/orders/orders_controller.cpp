/*
 * Rebuilds the orders tab from the orders placed at the active address, but only when their data
 * or the loaded neighbourhood has changed. An order in progress goes into the upper list and the
 * others, newest first, into the lower one. A message stands in when there are none.
 */
#include "screens/orders/orders_controller.h"

#include "model/sorting.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

QList<Order> OrdersAtActiveAddress() {
    const Address* address = Root().activeAddress();
    QList<Order> orders = Root().orders();
    // Without an active address every order is dropped, which leaves the message.
    orders.removeIf([&](const Order& order) { return !address || order.address.code != address->code; });
    return orders;
}

void Fill(const Sublist& list, const QList<Order>& orders) {
    list.title->SetActive(!orders.isEmpty());
    list.container->SetActive(!orders.isEmpty());
    SceneController::Populate("Prefabs/000Simple/OrderSelector", CodesOf(orders), *list.container, true, "Order");
}

} // namespace

Routine OrdersController::_SetSelf() {
    QList<Order> orders = OrdersAtActiveAddress();
    // The rows take their colours from the neighbourhood's restaurants.
    if (!_HasChanged(codec::JsonText(codec::ToJson(orders)) + Root().loadedNeighbourhoodCode))
        co_return;

    const Loading loading;
    message->SetActive(orders.isEmpty());
    const auto underWay = std::ranges::find_if(orders, &Order::isCurrent);
    Fill(current, underWay == orders.end() ? QList<Order>() : QList{*underWay});
    // Invalidates underWay, so its order has to be copied into the upper list before this.
    orders.removeIf(std::mem_fn(&Order::isCurrent));
    SortNewestFirst(orders);
    Fill(previous, orders);

    co_await Root().WaitForViews();
    message->GetInParents<ScrollRectInterceptor>()->ForceRun();
}
