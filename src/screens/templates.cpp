/*
 * Gathers the registrations of all screen groups behind one call, so that start-up code needs to
 * know a single function. A new group needs its include and its line here; without the line its
 * paths would be unknown when something asks for them.
 */
#include "screens/templates.h"

#include "screens/account/templates.h"
#include "screens/addresses/templates.h"
#include "screens/basket/templates.h"
#include "screens/credentials/templates.h"
#include "screens/food/templates.h"
#include "screens/home/templates.h"
#include "screens/menu/templates.h"
#include "screens/orders/templates.h"
#include "screens/overlays/templates.h"
#include "screens/places/templates.h"
#include "screens/rewards/templates.h"

void AddScreenTemplates(Resources& resources) {
    AddHomeTemplates(resources);
    AddPlacesTemplates(resources);
    AddMenuTemplates(resources);
    AddFoodTemplates(resources);
    AddBasketTemplates(resources);
    AddCredentialsTemplates(resources);
    AddAddressesTemplates(resources);
    AddOrdersTemplates(resources);
    AddRewardsTemplates(resources);
    AddAccountTemplates(resources);
    AddOverlaysTemplates(resources);
}
