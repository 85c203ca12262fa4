#pragma once

#include "widgets/piece.h"

/// A panel's view for typing: a title over a card of fields, in the part of the screen that a keyboard leaves free.
/// `run` is given true by the main button, and false by the close button.
Piece EditorPage(Piece title, std::vector<Piece> fields, const QString& buttonText,
                 const std::function<void(bool)>& run);
