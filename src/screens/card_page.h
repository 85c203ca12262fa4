#pragma once

#include "widgets/forms.h"

/// A page in the look of a form, with nothing to type: its card holds `rows`.
Piece CardPage(FormLook look, std::vector<Piece> rows);
/// One point of an explanation, beside its icon.
Piece Point(const QString& icon, const QString& text);
