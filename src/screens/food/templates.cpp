#include "screens/food/templates.h"

void AddFoodTemplates(Resources&) {}
