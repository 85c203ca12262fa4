#pragma once

#include "attacks/neighbourhood.h"

using attacks::Caller;
using attacks::Neighbourhood;
using attacks::Stretches;
