/*
 * Declares the call that registers the home page's templates with the resources.
 */
#pragma once

#include "orvane/orvane.h"

void AddHomeTemplates(Resources& resources);
