/*
 * Builds the address row, the address list and the two address forms, and registers each under the
 * path by which it is created. Every builder first adds the controller, then lays out pieces that
 * store themselves in its fields through Keep and call its methods through OnPress. Both forms
 * share BuildForm and differ in their texts, their clip and the piece above the button.
 */
#include "screens/addresses/templates.h"

#include "screens/addresses/address_controller.h"
#include "screens/addresses/address_form.h"
#include "screens/addresses/addresses_controller.h"
#include "widgets/widgets.h"

namespace {

// A minimum, so the box can still grow with its text.
constexpr float DetailsHeight = 190;
constexpr int DetailsLines = 4;

// The texts stay empty here, and the whole card is the button, not just its mark.
void BuildAddress(SceneObject& object) {
    auto& row = object.Add<AddressController>();
    Row({
            RadioMark().Keep(row.mark),
            Column({
                       Label({}, style::CardTitle).Lines(1).Keep(row.name),
                       Label({}, style::Small.In(color::Gray)).Lines(2).Keep(row.text),
                   })
                .Flexible(),
        })
        .Spacing(space::List)
        .Padding(Insets::All(space::List))
        .Fill(color::Tint, corner::Card)
        .OnPress(row, &AddressController::Run)
        .Shading()
        .Onto(object);
}

void BuildAddresses(SceneObject& object) {
    auto& list = object.Add<AddressesController>();
    // A tap outside the sheet runs the same handler as the close button.
    SceneObject& scrim =
        Piece("Scrim")
            .Fill(color::Scrim)
            .With<Button>([&](Button& button) { button.onClick.Add(&list, &AddressesController::Run); })
            .Into(object);
    // The sheet is docked to the bottom edge. Its side padding is space::List, so the title row
    // adds the difference to space::Text on its left to set the title further in than the rows.
    // The scroll area gets its height later, from AddressesController::SetSelf.
    SceneObject& sheet =
        Column({
                   Row({
                           Label("Adreslerim", style::SheetTitle).Flexible(),
                           RoundButton("Close", "close", color::Tint).OnPress(list, &AddressesController::Run),
                       })
                       .Padding({.left = space::Text - space::List}),
                   ScrollArea(Column().Spacing(space::Small)).Keep(list.scrollRect),
                   PillButton("Adres ekle", color::Red, color::Paper, "add")
                       .Height(dimen::Button)
                       .OnPress(list, &AddressesController::NewAddress),
               })
            .Spacing(space::List)
            .Padding(space::List, space::Text)
            .Fill(color::Paper, {corner::Sheet, 0})
            .Solid()
            .Dock(Align::Stretch, Align::End)
            .Into(object);
    // The clip bears the name that the controller passes to OverlayScreen, and it needs both
    // pieces already built into the object.
    AddClip(object, "Addresses", {FadeIn(scrim), RiseIn(sheet)});
}

// Shows the neighbourhood without a handler, since this form does not change it.
Piece NeighbourhoodRow(AddressForm& form) {
    return Row({
                   Icon("location_on", color::DarkGold),
                   Label({}, style::CardTitle).Lines(2, style::Small.size).Flexible().Keep(form.neighbourhood),
               })
        .Spacing(space::Small)
        .MinHeight(dimen::Tap);
}

// Looks like a field but is a button: a tap opens the full screen text field. The hint shows first
// and the text starts hidden, which matches empty details; OnDetailsClosed swaps the two from then
// on.
Piece DetailsBox(AddressForm& form) {
    return Column({
                      Label(AppStrings::Get("DETAILS"), style::Caption),
                      Label("Sokak, bina, kat ve daire", style::Body.In(color::Gray)).Keep(form.detailsHint),
                      Label({}).Lines(DetailsLines, style::Caption.size).Keep(form.details).Hidden(),
                  })
        .Spacing(space::Tiny)
        .Padding(dimen::FieldIndent, space::Small)
        .MinHeight(DetailsHeight)
        .Fill(color::Tint, corner::Field)
        .OnPress(form, &AddressForm::Details)
        .Shading();
}

/// `last` stands between the fields and the button.
void BuildForm(AddressForm& form, const QString& clip, const QString& title, const QString& lead, Piece last) {
    // Stops the name at 24 characters while it is being typed; the details get their own limit
    // when their text field opens.
    const auto limit = [](InputField& input) { input.characterLimit = AddressForm::NameLimit; };
    Piece card = Column({
                            NeighbourhoodRow(form),
                            Field("Adres adı (Ev, İş…)", limit).Named("AddressName").Keep(form.addressName),
                            DetailsBox(form),
                            std::move(last),
                            MainButton("Kaydet").Keep(form.simpleButtonController).OnPress(form, &AddressForm::Submit),
                        })
                     .Spacing(space::Small)
                     .Padding({space::Text, space::List, space::Text, space::Text});
    // The shine is handed over by reference, so that the page can fill the field that _Submit
    // switches on and off.
    FormScreen(FormPage({CloseButton().OnPress(form, &AddressForm::Run), title, Label(lead)}, card, form.shine))
        .Onto(form.object());
    // Here the whole form rises, unlike the address list, whose scrim fades in behind the sheet.
    AddClip(form.object(), clip, {RiseIn(form.object())});
}

void BuildFirstAddress(SceneObject& object) {
    auto& form = object.Add<FirstAddressController>();
    BuildForm(form, "FirstAddress", "Nereye getirelim?", "İlk siparişinden önce adresini tamamla.",
              CheckRow("Adresimin bu mahallede olduğunu onaylıyorum.")
                  .Keep(form.proceduralAnimator)
                  .OnPress(form, &FirstAddressController::Toggle));
    // The box starts unticked, so the button must start inactive to agree with it. This has to
    // follow BuildForm, which sets simpleButtonController.
    form.simpleButtonController->Toggle(BoolExtender::FALSE);
}

void BuildMoreAddress(SceneObject& object) {
    // There is no box to tick here, so a small gap takes its place and the button is left as it
    // was built.
    BuildForm(object.Add<MoreAddressController>(), "MoreAddress", "Yeni adresin", "Bir ad ver, açık adresini yaz.",
              Space(space::Tiny));
}

} // namespace

void AddAddressesTemplates(Resources& resources) {
    // AddressesController::SetSelf populates its rows from this very path, so the two strings must
    // change together.
    resources.AddTemplate("Prefabs/000Simple/Address", BuildAddress);
    resources.AddTemplate("Prefabs/001Advanced/Addresses", BuildAddresses);
    resources.AddTemplate("Prefabs/001Advanced/FirstAddress", BuildFirstAddress);
    resources.AddTemplate("Prefabs/001Advanced/MoreAddress", BuildMoreAddress);
}
