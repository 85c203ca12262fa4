#include "screens/home/templates.h"

void AddHomeTemplates(Resources&) {}
