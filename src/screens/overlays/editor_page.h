#pragma once

#include "screens/overlays/full_screen_panel.h"

/// A panel's view for typing: a title over a card, in the part of the screen that a keyboard leaves free.
Piece EditorPage(FullScreenPanel& panel, Piece title, std::vector<Piece> card);
