#include "screens/account/templates.h"

void AddAccountTemplates(Resources&) {}
