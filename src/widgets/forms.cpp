/*
 * Lays out forms: a full screen that holds pages, and in each page a button, a title and a card.
 * The overload with `shine` only adds the sweep to the card, and leaves the layout to the plain
 * one.
 */
#include "widgets/forms.h"

#include "widgets/keyboard_follower.h"
#include "widgets/marks.h"
#include "widgets/ornaments.h"
#include "widgets/safe_area_controller.h"
#include "widgets/view_helpers.h"

namespace {

/// Up to this height of the screen the gaps around the title are at their least.
constexpr float ShortScreen = 1334;
constexpr float GapGrowth = 0.15f;

} // namespace

Piece FormPage(FormLook look, Piece card) {
    // With no inset, a canvas 1634 high adds (1634 - 1334) * 0.15 = 45 to the gap; one of 1334 or
    // less adds nothing.
    const float gap = space::List + std::max(CanvasSize().y + SafeArea() - ShortScreen, 0.f) * GapGrowth;
    // The column is already inset by `space::List`, so only the rest is added to bring the title
    // to `space::Text`.
    Piece heading = Column({Label(look.title, style::PageTitle).Lines(1, style::SheetTitle.size), std::move(look.lead)})
                        .Padding({.left = space::Text - space::List, .bottom = space::Tiny});
    card.Fill(color::Paper, corner::Sheet);
    return Stack({
        std::move(look.button),
        Column({heading, card})
            .Spacing(gap)
            .Dock(Align::Stretch, Align::Start,
                  {space::List, dimen::HeaderTop + dimen::Tap + gap - SafeArea(), space::List, 0}),
    });
}

Piece FormPage(FormLook look, Piece card, Ref<SceneObject>& shine) {
    // A pause between the sweeps would look as if the form had stopped working.
    Piece sweep = Shine(corner::Sheet, color::Gold).With<ConstantAnimator>([](auto& loop) { loop.wait = 0; });
    // Held last, so that it is painted over the card's own content.
    card.Holding({sweep.Keep(shine)});
    return FormPage(std::move(look), std::move(card));
}

Piece FormScreen(Piece pages) {
    // Only the inner stack follows the keyboard. The fill stays on the outer one, so no bare strip
    // opens below the raised pages.
    return Stack({Stack({std::move(pages)}).With<KeyboardFollower>()}).Fill(color::DarkGold).Solid();
}

Piece CheckRow(const QString& statement) {
    return Row({CheckMark(), Label(statement, style::Small).Flexible()})
        .Spacing(space::Small)
        .Padding(space::Tiny, 0)
        .MinHeight(dimen::Tap);
}

void OfferFocus(InputField& field) {
    if (!CurrentDevice().profile.isMobile)
        field.Focus();
}
