/*
 * Builds the screens' buttons from two bases, a pill with text and a round one with an icon, both
 * pressed through a `SimpleButtonController`. The functions that act on a finished screen or
 * button find their targets by component and by name, so the names "Close" and "Spinner" are part
 * of how this works.
 */
#include "widgets/buttons.h"

#include "widgets/ornaments.h"
#include "widgets/safe_area_controller.h"

namespace {

Piece InCorner(Piece button) {
    return button.Dock(Align::Start, Align::Start, {.left = space::Text, .top = dimen::HeaderTop})
        .With<SafeAreaController>();
}

} // namespace

Piece MainButton(const QString& text) {
    // Set after `PillButton` has set `dimen::Tap`, so that this height replaces it.
    return PillButton(text, color::Red, color::Paper).Height(dimen::Button);
}

Piece WaitingButton(const QString& text) {
    return MainButton(text).Holding({Spinner(color::Paper, dimen::Icon).Hidden()});
}

Piece PillButton(const QString& text, Color fill, Color ink, const QString& icon) {
    Piece button = Row().Named("Button");
    // Held before the label, as the row lays its parts out in the order they are held.
    if (!icon.isEmpty())
        button.Holding({Icon(icon, ink)});
    return button.Holding({Label(text, style::Button.In(ink)).Lines(1, style::Caption.size)})
        .Along(Align::Centre)
        .Spacing(space::Small)
        .Padding(space::List, 0)
        .Height(dimen::Tap)
        .Fill(fill, corner::Round)
        .With<SimpleButtonController>();
}

Piece RoundButton(const QString& name, const QString& icon, Color fill, Color ink) {
    return Stack({Icon(icon, ink).Centred()})
        .Named(name)
        .Square(dimen::Tap)
        .Fill(fill, corner::Round)
        .With<SimpleButtonController>();
}

Piece CloseButton() {
    return InCorner(RoundButton("Close", "close"));
}

Piece BackButton() {
    return InCorner(RoundButton("Back", "arrow_back"));
}

void ShowCloseButtons(SceneObject& screen, bool shown) {
    // Goes by the name that `CloseButton` gives, so a "Back" button stays as it is.
    for (const Ref<SimpleButtonController>& button : screen.GetAllInChildren<SimpleButtonController>(true))
        if (button->object().name == "Close")
            button->object().GetOrAdd<Layer>().isOn = shown;
}

float BelowCloseButton() {
    return dimen::HeaderTop + dimen::Tap + space::List - SafeArea();
}

// The button must hold a `Text`, as the result of that search is used at once.
ButtonWait::ButtonWait(SceneObject& button)
    : _text(&button.GetInChildren<Text>()->object()), _spinner(button.Find("Spinner", true)) {
    _Show(true);
}

// Either object may go while the wait lives, and the destructor comes here too, so both are
// checked.
void ButtonWait::_Show(bool isWaiting) const {
    if (_text)
        _text->SetActive(!isWaiting);
    if (_spinner)
        _spinner->SetActive(isWaiting);
}
