/*
 * Declares the function that registers the templates of the address screens.
 */
#pragma once

#include "orvane/orvane.h"

void AddAddressesTemplates(Resources& resources);
