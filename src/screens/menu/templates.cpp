#include "screens/menu/templates.h"

void AddMenuTemplates(Resources&) {}
