/*
 * Lays out a typing panel's page as a close button, a title and a card docked to the top. Each
 * button keeps its own copy of `run`, so whatever that captures must live as long as the page.
 */
#include "screens/overlays/editor_page.h"

#include "screens/overlays/full_screen_panel.h"

Piece EditorPage(Piece title, std::vector<Piece> fields, const QString& buttonText,
                 const std::function<void(bool)>& run) {
    return Stack({
        CloseButton().OnPress([run] { run(false); }),
        TitleBesideClose(std::move(title)),
        Column(std::move(fields))
            .Holding({MainButton(buttonText).OnPress([run] { run(true); })})
            .Spacing(space::List)
            .Padding(Insets::All(space::Text))
            .Fill(color::Paper, corner::Sheet)
            .Dock(Align::Stretch, Align::Start, {space::List, BelowCloseButton(), space::List, 0}),
    });
}
