/*
 * Builds the order panel's view and binds its labels, buttons and containers to the panel's
 * references through `Keep`, so that the panel can fill and toggle them later. The receipt
 * component sits on the same object, and its page is laid out around two pieces made here: a head
 * with the time and the cancellation notice, and the action button. `BuildOrderPanel` puts it
 * together; the other functions only return pieces.
 */
#include "screens/basket/receipt.h"
#include "screens/overlays/order_panel.h"

namespace {

constexpr float StampTilt = 4;
constexpr float StampStroke = 4;

Piece Cancellation(OrderPanel& panel) {
    Piece stamp = Row({Label("İPTAL EDİLDİ", style::ReceiptStrong.Sized(style::SheetTitle.size).In(color::Red))})
                      .Named("Stamp")
                      .Padding(space::List, space::Tiny)
                      .Outline(color::Red, corner::Small, StampStroke)
                      .Do([](SceneObject& object) { object.rect.rotation = Turned(StampTilt); });
    // The column as a whole is kept as `cancelled`, so the stamp and the reason show or hide
    // together. The reason starts empty and has a reference of its own.
    return Column(
               {stamp, Label({}, style::Receipt.In(color::Red)).Aligned(Align::Centre).Keep(panel.cancellationReason)})
        .Across(Align::Centre)
        .Spacing(space::List)
        .Keep(panel.cancelled);
}

/// While the order is awaited it is pale, and fills up with the time that has passed.
Piece ActionButton(OrderPanel& panel) {
    // Later children lie over earlier ones: the progress covers the background, and the label
    // stays readable over both.
    return Stack({
                     Piece("Background").Fill(color::Red, corner::Round).Keep(panel.actionBackground),
                     Piece("Progress").Fill(color::Red, corner::Round).Keep(panel.actionFill),
                     Label({}, style::Button.In(color::Paper)).Aligned(Align::Centre).Keep(panel.actionLabel),
                 })
        .Named("Action")
        .Height(dimen::Button)
        .OnPress(panel, &OrderPanel::RunAction)
        .Keep(panel.action);
}

Piece Contacts(OrderPanel& panel) {
    return Row({
                   PillButton("Şikâyet et", color::Ink, color::Paper, "feedback")
                       .OnPress(panel, &OrderPanel::RunComplain)
                       .Keep(panel.complain),
                   RoundButton("Call", "call", color::Ink, color::Paper)
                       .OnPress(panel, &OrderPanel::RunCall)
                       .Keep(panel.callButton),
               })
        .Spacing(space::Small)
        .Dock(Align::End, Align::Start, {.top = dimen::HeaderTop - SafeArea(), .right = space::Text});
}

} // namespace

void BuildOrderPanel(SceneObject& object) {
    auto& panel = object.Add<OrderPanel>();
    // `ReceiptPage` is given `*panel.receipt` below, so the reference has to be set first.
    panel.receipt = object.Add<Receipt>();
    const ReceiptLook look{
        .head = {Label({}, style::ReceiptStrong.Sized(style::Body.size)).Aligned(Align::Centre).Keep(panel.time),
                 Cancellation(panel)},
        .button = ActionButton(panel),
    };
    AddPanelView(panel, Stack({
                            ReceiptPage(*panel.receipt, look),
                            CloseButton().OnPress(panel, &OrderPanel::Run),
                            Contacts(panel),
                        }));
    // This dereferences the receipt's `restaurantInfo`, so it has to stay after the view is built.
    // A press there does the same as the round call button.
    Piece().OnPress(panel, &OrderPanel::RunCall).Keep(panel.callLine).Onto(panel.receipt->restaurantInfo->object());
}
