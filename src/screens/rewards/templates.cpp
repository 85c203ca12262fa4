#include "screens/rewards/templates.h"

void AddRewardsTemplates(Resources&) {}
