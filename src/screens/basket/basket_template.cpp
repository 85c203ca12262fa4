/*
 * Builds the basket's scene tree and ties it to BasketController. Three layers are stacked: a
 * background that dims the menu, the sheet with the strip as its header, and the checkout page
 * with the receipt. Pieces store themselves in the controller's fields through Keep, and presses
 * and sheet events call back into it. The Receipt component must be added before the layers are
 * built, because Checkout dereferences it.
 */
#include "screens/basket/basket_controller.h"
#include "screens/basket/receipt.h"
#include "widgets/widgets.h"

namespace {

constexpr Typeface Fraction = style::Figure.Sized(36).In(color::Paper);
constexpr float LogoTilt = 14;

/// With the sheet's grip above it, this is all that shows of a collapsed basket.
Piece Strip(BasketController& basket) {
    // The switch turns the icon by 14 when the sheet opens and back when it collapses, driven by
    // OnWelcomed and OnDismissed.
    Piece logo = Icon("shopping_basket", color::Gold)
                     .Do([](SceneObject& icon) { AddSwitch(icon, {Turn(icon, {{0, 0}, {motion::Switch, LogoTilt}})}); })
                     .Keep(basket.logo);
    // The height leaves out the grip, which the sheet adds above. The negative top inset stretches
    // the row up by the same amount, so that a press on the grip's area reaches it too.
    return Stack({Row({
                          logo,
                          Label("Sepetim", style::Button.In(color::Paper)),
                          Label({}, Fraction)
                              .Rich()
                              .Aligned(Align::End)
                              .Lines(1, space::Small)
                              .Flexible()
                              .Keep(basket.priceMain),
                      })
                      .Named("Strip")
                      .Spacing(space::Small)
                      .Padding(space::Text, 0)
                      .Inset({.top = -dimen::SheetGrip})
                      .OnPress(basket, &BasketController::Run)
                      .With<SimpleButtonController>([](SimpleButtonController& button) { button.isSelf = false; })})
        .Height(dimen::BasketStrip - dimen::SheetGrip);
}

Piece Sheet(BasketController& basket) {
    // Only the inner column is handed to the basket, so the food rows are listed apart from the
    // label below them.
    Piece lines =
        Column({
                   Column().Named("FoodLines").Spacing(space::Small).Keep(basket.foodsContainerMain),
                   Label("Değiştirmek istediğin ürüne dokun.", style::Caption.In(color::Faint)).Aligned(Align::Centre),
               })
            .Spacing(space::List)
            .Padding(space::List, space::Small);
    // This button opens the receipt; the order itself is sent from the button there.
    Piece footer = Column({MainButton("Siparişi tamamla").OnPress(basket, &BasketController::Create)})
                       .Padding({space::Text, space::List, space::Text, space::Text});
    return FullSheet(lines, {.header = Strip(basket), .footer = footer, .color = color::Ink, .hasHandle = false})
        .With<ScrollRectInterceptor>([&basket](ScrollRectInterceptor& sheet) {
            sheet.startSnapped = sheet.isDismissible = sheet.isFakeDismissible = true;
            // These two events keep the background and the logo in step with the sheet, however it
            // was moved. Run relies on that, as it reads the background to choose between opening
            // and collapsing.
            sheet.OnWelcomed.Add(&basket, &BasketController::OnWelcomed);
            sheet.OnDismissed.Add(&basket, &BasketController::OnDismissed);
        })
        .Keep(basket.scrollRectInterceptor);
}

Piece Background(BasketController& basket) {
    // Starts hidden like the collapsed sheet. It can be tapped only while active, so its press
    // always takes the collapsing branch of Run.
    return Piece("Background")
        .Fill(color::Scrim)
        .With<Button>([&basket](Button& button) { button.onClick.Add(&basket, &BasketController::Run); })
        .Hidden()
        .Keep(basket.background);
}

Piece Checkout(BasketController& basket) {
    // The parts of the receipt page that belong to the basket: the reward line at its end, the
    // sending button and the handler for a tapped payment method.
    const ReceiptLook look{
        .tail = {Label({}, style::Caption).Aligned(Align::Centre).Keep(basket.nextReward)},
        .button = MainButton("Siparişi gönder").OnPress(basket, &BasketController::Complete),
        .onPaymentMethod = [&basket](int method) { basket.PaymentMethod(method); },
    };
    return Stack({ReceiptPage(*basket.receipt, look), CloseButton().OnPress(basket, &BasketController::Uncreate)})
        .Fill(color::DarkGold)
        .Solid()
        .Do([&basket](SceneObject& page) {
            // Lays a press area over the parent of the note text, so the whole box opens the note
            // and not just its words. It needs receipt->notes to be set by then.
            Piece().OnPress(basket, &BasketController::Notes).Onto(*basket.receipt->notes->object().parent());
            // _Create and _Uncreate show and hide the page through this controller and wait for
            // the seconds it returns.
            basket.fullScreenGameObjectController = AddShowHide(page, {RiseIn(page)});
        })
        .Hidden();
}

} // namespace

void BuildBasket(SceneObject& object) {
    auto& basket = object.Add<BasketController>();
    basket.receipt = object.Add<Receipt>();
    // The stack goes in as the first child, which _Run switches as child(0). The object that
    // carries the controller is left active, so its routines do not depend on the content being
    // shown.
    Stack({Background(basket), Sheet(basket), Checkout(basket)}).Hidden().Into(object);
    // The clip refers to fields that the layers above fill in, so it has to be added after them.
    AddClip(object, BasketController::Clip,
            {FadeIn(*basket.background), RiseIn(basket.scrollRectInterceptor->object())});
}
