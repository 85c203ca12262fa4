/*
 * Puts rows into the card of a form page, and builds the rows of icon and text that can fill it.
 */
#include "screens/card_page.h"

#include "widgets/widgets.h"

Piece CardPage(FormLook look, std::vector<Piece> rows) {
    return FormPage(std::move(look), Column(std::move(rows)).Spacing(space::List).Padding(Insets::All(space::Text)));
}

Piece Point(const QString& icon, const QString& text) {
    return Row({
                   Stack({Icon(icon).Centred()}).Square(dimen::Tap).Fill(color::Cream, corner::Round),
                   Label(text).Flexible(),
               })
        .Spacing(space::List);
}
