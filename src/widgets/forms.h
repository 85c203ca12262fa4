#pragma once

#include "widgets/piece.h"

/// What stands above a form's card.
struct FormLook {
    Piece button; ///< docked, as `CloseButton` is
    QString title;
    Piece lead; ///< a line under the title
};

/// A title over `card`, a padded column.
Piece FormPage(FormLook look, Piece card);
/// The same. `shine` sweeps over the card while it is active.
Piece FormPage(FormLook look, Piece card, Ref<SceneObject>& shine);
/// Covers the whole screen, and raises `pages` while the on-screen keyboard shows.
Piece FormScreen(Piece pages);
/// A `CheckMark` before a statement. It is bound with `OnPress`.
Piece CheckRow(const QString& statement);

/// Focuses the field, unless that would bring up an on-screen keyboard unasked.
void OfferFocus(InputField& field);
