#pragma once

#include "widgets/piece.h"

/// Registers the backdrop and the announcement pager.
void AddShellTemplates(Resources& resources);

/// Docked at the bottom of its parent. It is out of sight until the clip "NavBar" of its `Animation` brings it in.
Piece NavBar();
Piece Loader();
