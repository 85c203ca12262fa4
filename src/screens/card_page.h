#pragma once

#include "widgets/piece.h"

/// For a gold screen with a close button: a title and a lead over a white card that holds `card`.
Piece CardPage(const QString& title, const QString& lead, std::vector<Piece> card);
/// One point of an explanation, beside its icon.
Piece Point(const QString& icon, const QString& text);
