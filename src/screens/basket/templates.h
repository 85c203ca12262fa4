/*
 * Offers the one call that registers the templates of the basket.
 */
#pragma once

#include "orvane/orvane.h"

void AddBasketTemplates(Resources& resources);
