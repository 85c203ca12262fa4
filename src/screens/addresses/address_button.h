#pragma once

#include "widgets/piece.h"

/// The dark pill with the active address. It keeps itself up to date, and hides while there is no address.
Piece AddressButton();
