#include "screens/overlays/templates.h"

void AddOverlaysTemplates(Resources&) {}
