/*
 * Builds the header of a tab page and couples a header with the sheet over it. The header's tap
 * runs a `ListTopController`, which then needs the sheet's `ScrollRectInterceptor` to act on.
 */
#include "screens/page_header.h"

#include "screens/addresses/address_button.h"
#include "widgets/widgets.h"

Piece PageHeader(const QString& title, const std::optional<Piece>& action) {
    // The spacer takes up the free width and so pushes an action to the far end.
    Piece buttons = Row({AddressButton(), Spacer()}).Height(dimen::Tap);
    if (action)
        buttons.Holding({*action});
    return Column({buttons, Spacer(), Label(title, style::PageTitle).Named("Title").Lines(1)})
        .Named("Header")
        .Height(dimen::Header)
        .Padding({space::Text, dimen::HeaderTop, space::Text, space::Text})
        .Dock(Align::Stretch, Align::Start)
        .With<SafeAreaController>();
}

Piece HeadedSheet(Piece header, Piece sheet) {
    header.Solid().Shading().Do([](SceneObject& object) {
        object.Get<SimpleButtonController>()->OnPress.Add(&object.Add<ListTopController>(), &ListTopController::Run);
    });
    return Stack({header, sheet}).Named("Content").Do([](SceneObject& content) {
        // The indices follow the order in the stack above: 0 is the header and 1 the sheet.
        content.child(0).Get<ListTopController>()->scrollRectInterceptors = {
            content.child(1).Get<ScrollRectInterceptor>()};
    });
}
