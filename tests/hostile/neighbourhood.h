#pragma once

#include "attacks/neighbourhood.h"
