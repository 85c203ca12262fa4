#include "screens/card_page.h"

#include "widgets/widgets.h"

Piece CardPage(const QString& title, const QString& lead, std::vector<Piece> card) {
    return Column({
                      Column({Label(title, style::PageTitle).Lines(1, style::SheetTitle.size), Label(lead)})
                          .Spacing(space::Tiny)
                          .Padding(space::Text - space::List, 0),
                      Column(std::move(card))
                          .Spacing(space::List)
                          .Padding(Insets::All(space::Text))
                          .Fill(color::Paper, corner::Sheet),
                  })
        .Spacing(space::Text)
        .Padding({space::List, dimen::HeaderTop + dimen::Tap + space::Text - SafeArea(), space::List, 0});
}

Piece Point(const QString& icon, const QString& text) {
    return Row({
                   Stack({Icon(icon).Centred()}).Square(dimen::Tap).Fill(color::Cream, corner::Round),
                   Label(text).Flexible(),
               })
        .Spacing(space::List);
}
