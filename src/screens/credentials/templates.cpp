#include "screens/credentials/templates.h"

void AddCredentialsTemplates(Resources&) {}
