#pragma once

#include "widgets/piece.h"

/// Holds a moving ornament of a tab page, which is active only while that tab is the selected one.
Piece TabOrnament(int tab, Piece ornament);
/// A light that sweeps over its parent every few seconds, while that tab is the selected one.
Piece TabShine(int tab, Corners radius, Color light);
