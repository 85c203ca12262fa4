/*
 * Shows one address as a row of the address list, and passes a press on to the list's controller.
 */
#include "screens/addresses/address_controller.h"

#include "screens/addresses/addresses_controller.h"

void AddressController::SetSelf(const QString& data) {
    _code = data;
    // The code must belong to one of the user's addresses, since the result is dereferenced
    // directly.
    const Address& address = *FindByCode(Root().addresses(), _code);
    name->text = address.name.isEmpty() ? AppStrings::Get("NEW_ADDRESS") : address.name;
    text->text =
        QStringList{address.districtName, address.neighbourhoodName, CultureInfo_TR.toUpper(address.cityName)}.join(
            ", ");
    mark->Skip(address.isActiveAddress(*Root().user));
}

void AddressController::Run() {
    // The row does not act on the choice itself, so it needs an AddressesController among its
    // parents.
    if (InteractibilityController::AllowInput())
        object().GetInParents<AddressesController>()->Choose(*this);
}
