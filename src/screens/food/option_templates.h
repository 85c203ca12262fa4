#pragma once

#include "widgets/piece.h"

void AddOptionTemplates(Resources& resources);
/// The label above a section of options.
Piece OptionsTitle(const QString& text);
