/*
 * Declares the function that registers the account page's template with the resources.
 */
#pragma once

#include "orvane/orvane.h"

void AddAccountTemplates(Resources& resources);
