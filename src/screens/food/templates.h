/*
 * Declares the call that registers the food screen's templates.
 */
#pragma once

#include "orvane/orvane.h"

void AddFoodTemplates(Resources& resources);
