/*
 * Declares the one call that registers the orders tab's templates.
 */
#pragma once

#include "orvane/orvane.h"

void AddOrdersTemplates(Resources& resources);
