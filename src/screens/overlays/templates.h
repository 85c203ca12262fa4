/*
 * Declares the call that registers the overlays' templates with the app's resources.
 */
#pragma once

#include "orvane/orvane.h"

void AddOverlaysTemplates(Resources& resources);
