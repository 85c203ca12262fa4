/*
 * Declares the one call that registers all the menu's templates.
 */
#pragma once

#include "orvane/orvane.h"

void AddMenuTemplates(Resources& resources);
