/*
 * Declares the step that makes the rewards templates available by path.
 */
#pragma once

#include "orvane/orvane.h"

void AddRewardsTemplates(Resources& resources);
