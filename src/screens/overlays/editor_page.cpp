#include "screens/overlays/editor_page.h"

namespace {

constexpr float AreaHeight = 260;

} // namespace

Piece TextArea(const QString& name, const QString& placeholder) {
    return Stack({Entry().With<InputField>([=](InputField& input) {
               input.isMultiline = true;
               input.placeholder = placeholder;
               input.padding = Insets::All(dimen::FieldIndent);
           })})
        .Named(name)
        .Height(AreaHeight)
        .Fill(color::Tint, corner::Field);
}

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
