#pragma once

#include "orvane/orvane.h"

void AddMenuItemTemplates(Resources& resources);
/// The path of the template for entries of that type; empty for a type that is not shown.
QString MenuItemTemplate(int type);
