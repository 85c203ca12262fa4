#pragma once

#include "shell/overlay_screen.h"
#include "widgets/piece.h"

/// Builds a sheet screen with its clip: `backdrop` fades in, with a close button, while `sheet` rises over it.
void AddSheetView(SheetScreen& screen, Piece backdrop, Piece sheet);
