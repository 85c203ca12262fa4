#pragma once

#include "widgets/piece.h"

/// Rich text with the lira `liraSize` high, and the kuruş in the size of the label that shows it.
QString PriceMarkup(float price, float liraSize);
/// The same with the lira sign: for a `PriceLabel`.
QString PriceText(float price);
/// One line for a `PriceText`.
Piece PriceLabel(Color color = color::Ink);

/// Rich text for a score or a count, from the parts of `FormatNumber`: the first is large, the rest as its label has
/// it.
QString FigureMarkup(const QStringList& parts);
