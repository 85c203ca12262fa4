#include "screens/orders/templates.h"

void AddOrdersTemplates(Resources&) {}
