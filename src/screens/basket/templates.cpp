#include "screens/basket/templates.h"

void AddBasketTemplates(Resources&) {}
