#include "screens/overlays/editor_page.h"

Piece EditorPage(FullScreenPanel& panel, Piece title, std::vector<Piece> card) {
    return Stack({
        CloseButton().OnPress(panel, &FullScreenPanel::Run),
        TitleBesideClose(std::move(title)),
        Column(std::move(card))
            .Spacing(space::List)
            .Padding(Insets::All(space::Text))
            .Fill(color::Paper, corner::Sheet)
            .Dock(Align::Stretch, Align::Start, {space::List, BelowCloseButton(), space::List, 0}),
    });
}
