/*
 * Builds the address pill and attaches the controller that fills its label and handles its
 * presses.
 */
#include "screens/addresses/address_button.h"

#include "screens/addresses/address_button_controller.h"
#include "widgets/widgets.h"

namespace {

constexpr float Widest = 440;
constexpr float IconSide = 36;

} // namespace

// It starts fully transparent with an empty label, so nothing shows before the controller has an
// address. The controller looks the label up by its type, and reveals the pill through its
// CanvasGroup.
Piece AddressButton() {
    return Row({
                   Icon("place", color::Gold, IconSide),
                   Space(space::Tiny),
                   Label({}, style::Section.In(color::Paper)).Lines(1),
                   Icon("expand_more", color::Paper, IconSide),
               })
        .Named("AddressButton")
        .Height(dimen::Tap)
        .MaxWidth(Widest)
        .Padding(space::List, 0)
        .Fill(color::Ink, corner::Round)
        .Alpha(0)
        .Do([](SceneObject& button) {
            button.GetOrAdd<SimpleButtonController>().OnPress.Add(&button.Add<AddressButtonController>(),
                                                                  &AddressButtonController::Run);
        });
}
