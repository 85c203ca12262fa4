#include "screens/addresses/templates.h"

void AddAddressesTemplates(Resources&) {}
