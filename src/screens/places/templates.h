#pragma once

#include "orvane/orvane.h"

void AddPlacesTemplates(Resources& resources);
