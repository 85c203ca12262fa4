#include "screens/orders/orders_controller.h"

#include "model/sorting.h"
#include "screens/page_header.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

QList<Order> OrdersAtActiveAddress() {
    const Address* address = Root().activeAddress();
    QList<Order> orders = Root().orders();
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
    orders.removeIf(std::mem_fn(&Order::isCurrent));
    SortNewestFirst(orders);
    Fill(previous, orders);

    co_await Root().WaitForViews();
    message->GetInParents<ScrollRectInterceptor>()->ForceRun();
}

void BuildOrders(SceneObject& object) {
    auto& page = object.Add<OrdersController>();
    const auto title = [](const QString& text, Sublist& list) {
        return Column({Label(text, style::Section)})
            .Padding({space::Text - space::List, space::Tiny, 0, 0})
            .Hidden()
            .Keep(list.title);
    };
    const auto rows = [](Sublist& list) { return Column().Spacing(space::List).Hidden().Keep(list.container); };

    Piece content = Column({
                               title("ŞU ANKİ SİPARİŞ", page.current),
                               rows(page.current).Named("Current"),
                               title("GEÇMİŞ SİPARİŞLER", page.previous),
                               rows(page.previous).Named("Previous"),
                               EmptyState("🧾", "Bu adrese henüz sipariş vermedin.\nSiparişlerin burada görünecek.")
                                   .Hidden()
                                   .Keep(page.message),
                           })
                        .Spacing(space::Small)
                        .Padding({space::List, 0, space::List, dimen::NavBar + space::List});
    HeadedSheet(PageHeader("Siparişlerim"), RestingSheet(dimen::Header, content)).Into(object);
}
