#pragma once

#include "widgets/piece.h"

void AddPlacesTemplates(Resources& resources);

/// Stands where a list of places is empty. It starts hidden.
Piece NoPlaces();
