#include "screens/orders/order_selector_controller.h"

#include "screens/orders/arrival.h"
#include "screens/tab_ornament.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

constexpr float RowHeight = 190;
constexpr float BarHeight = 14;
constexpr float StatusSize = 22;
constexpr float AddressWidth = 110;

QString StatusText(const Order& order) {
    const QString readable = CultureInfo_EN.toUpper(OrderStatusToReadable(order.orderStatus));
    return HasEstimate(order) ? "<size=20>" + ArrivalText(order) + "</size>\n" + readable : readable;
}

} // namespace

void OrderSelectorController::SetSelf(const QString& data) {
    _code = data;
    const Order& order = *_order();
    _isLive = order.isCurrent();
    const Color colour = order.restaurant.color(Root().restaurants);
    background->color = colour;
    receiptCode->text = " · " + order.code;
    restaurant->text = CultureInfo_EN.toUpper(order.restaurant.name);
    // A summary knows its address by the code alone.
    const Address* destination = FindByCode(Root().addresses(), order.address.code);
    address->text = CultureInfo_EN.toUpper(order.isMini && destination ? destination->name : order.address.name);
    SetTextColours(colour, {receiptCode, status, restaurant, address});
    // Gold would be lost on a light row.
    filler->color = ContrastColour(colour) == White ? color::Gold : color::Ink;
    _ShowProgress(order);
    ShowLogo(*logo, order.restaurant.code);
}

void OrderSelectorController::Run() {
    if (InteractibilityController::AllowInput() && _order())
        StartRoutine(_Run());
}

void OrderSelectorController::OnLateUpdate() {
    if (!_isLive || NavBarController::Instance->code() != OrdersTab)
        return;
    if (const Order* order = _order())
        _ShowProgress(*order);
}

const Order* OrderSelectorController::_order() const {
    return FindByCode(Root().orders(), _code);
}

void OrderSelectorController::_ShowProgress(const Order& order) {
    status->text = StatusText(order);
    filler->fillAmount = ArrivalProgress(order, Firebase().now());
    extra->SetActive(order.isCurrent());
}

Routine OrderSelectorController::_Run() {
    const InputLock lock;
    if (_order()->isMini) {
        BackendCall call;
        co_await call.Run(&FirebaseController::GetOrder, _order()->restaurant.code, _code);
        if (call.failed())
            co_return;
    }
    Root().fullScreenController->ShowOrder(_code);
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

    Row({
            Stack({bar, TabShine(OrdersTab, corner::Card, color::Paper)}).Inset({}).Keep(row.extra),
            LogoDisc().Keep(row.logo),
            Column({
                       Label({}, style::CardTitle.Sized(style::Body.size))
                           .Lines(2, style::Small.size)
                           .Keep(row.restaurant),
                       Row({
                           Label({}, mono).Lines(1).MaxWidth(AddressWidth).Keep(row.address),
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
