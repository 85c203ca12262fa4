#pragma once

#include "orvane/orvane.h"

/// Registers the template of every screen and row under its resource path.
void AddScreenTemplates(Resources& resources);
