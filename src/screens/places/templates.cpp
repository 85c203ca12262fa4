#include "screens/places/templates.h"

void AddPlacesTemplates(Resources&) {}
