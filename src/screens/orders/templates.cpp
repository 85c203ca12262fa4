/*
 * Builds the objects of the orders tab, of one order row and of the passing courier, and registers
 * each builder under a resource path. A builder first adds the controller to the object, then lays
 * out the pieces around it. Keep ties a piece to one of the controller's references, which is how
 * the controller reaches its widgets later. The row's path is also the one from which the orders
 * controller populates its lists, so the two must stay the same.
 */
#include "screens/orders/templates.h"

#include "screens/orders/order_selector_controller.h"
#include "screens/orders/orders_controller.h"
#include "screens/orders/speed_controller.h"
#include "screens/page_header.h"
#include "screens/tab_ornament.h"
#include "widgets/widgets.h"

namespace {

constexpr float RowHeight = 190;
// The bar's stack clips a filler of RowHeight 190 down to these 14, so 176 of it stay hidden.
constexpr float BarHeight = 14;
constexpr float StatusSize = 22;
// Caps a long address so that the receipt code after it keeps its room on the line.
constexpr float AddressWidth = 110;
constexpr float RiderSide = 96;
// The ride's horizontal offset runs from 220 through 0 to -130, a way of 350 in all.
constexpr float Approach = 220;
constexpr float Getaway = 130;

void BuildOrders(SceneObject& object) {
    auto& page = object.Add<OrdersController>();
    // Takes the list by reference, so that Keep fills the page's own Sublist. Title and rows both
    // start hidden, and the controller shows them together once there is an order for them.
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

void BuildOrderSelector(SceneObject& object) {
    auto& row = object.Add<OrderSelectorController>();
    const Typeface mono = style::Receipt.Sized(style::Caption.size);
    // As large as the row, so that it has the row's corners; only its foot shows.
    Piece bar = Stack({Piece("Filler")
                           .Fill(color::Gold, corner::Card)
                           .Height(RowHeight)
                           .Dock(Align::Stretch, Align::End)
                           .Keep(row.filler)})
                    .Height(BarHeight)
                    .Clipped()
                    .Dock(Align::Stretch, Align::End);

    // The labels without text are filled by the controller. The row as a whole takes the press, so
    // no part of it needs a button of its own.
    Row({
            Stack({bar, TabShine(OrdersTab, corner::Card, color::Paper)}).Inset({}).Keep(row.extra),
            LogoDisc().Keep(row.logo),
            Column({
                       Label({}, style::CardTitle.Sized(style::Body.size))
                           .Lines(2, style::Small.size)
                           .Keep(row.restaurant),
                       Row({
                           Label({}, mono).Lines(1).MaxWidth(AddressWidth).Keep(row.address),
                           Label(" · ", mono).Keep(row.separator),
                           Label({}, mono).Lines(1).Keep(row.receiptCode),
                       }),
                   })
                .Spacing(space::Tiny)
                .Flexible(),
            Label({}, style::Section.Sized(StatusSize)).Rich().Aligned(Align::End).Keep(row.status),
        })
        .Height(RowHeight)
        .Spacing(space::List)
        .Padding(space::List, 0)
        .Fill(color::Gray, corner::Card)
        .Keep(row.background)
        .OnPress(row, &OrderSelectorController::Run)
        .Shading()
        .Onto(object);
}

void BuildCourier(SceneObject& object) {
    auto& speed = object.Add<SpeedController>();
    // The list must not stay empty: the picture below starts with its first sprite, and the
    // controller refills its pool from it.
    for (const char* vehicle : {"🛵", "🚲", "🏍️", "🛴", "🚗", "🚙", "🚐", "🚚"})
        speed.sprites << Sprite::Emoji(vehicle);

    // The top edge of a resting sheet is its road.
    Picture(speed.sprites.first())
        .Named("Rider")
        .Square(RiderSide)
        .Dock(Align::End, Align::Start,
              {.top = dimen::Header - RiderSide + space::Tiny - SafeArea(), .right = space::Large})
        .Do([](SceneObject& rider) {
            // The three tracks share one timeline: the rider arrives at 1, drifts on until 3.2
            // with two bumps of 5 at 1.3 and 2.4, then speeds off and fades out between 3.5 and 4.
            AddClip(
                rider, SpeedController::Clip,
                {
                    SlideX(rider, {{0, Approach}, {1, 0, Ease::Out}, {3.2f, -space::List}, {4, -Getaway, Ease::In}}),
                    SlideY(rider, {{1, 0}, {1.3f, 5}, {1.6f, 0}, {2.1f, 0}, {2.4f, 5}, {2.7f, 0}}),
                    Fade(rider, {{3.5f, 1}, {4, 0}}),
                });
        })
        .Into(object);
}

} // namespace

void AddOrdersTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Orders", BuildOrders);
    resources.AddTemplate("Prefabs/Scene/Courier", BuildCourier);
    resources.AddTemplate("Prefabs/000Simple/OrderSelector", BuildOrderSelector);
}
