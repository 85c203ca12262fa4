/*
 * Declares the function that takes the Resources for the credentials screens' templates.
 */
#pragma once

#include "orvane/orvane.h"

void AddCredentialsTemplates(Resources& resources);
