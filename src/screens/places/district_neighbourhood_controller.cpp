/*
 * Serves the rows of two lists, with `isDistrict` deciding in which one the code is looked up. A
 * district leads on to its neighbourhoods. A neighbourhood ends the choice, either by changing the
 * temporary address or, in a correction, by storing the corrected values.
 */
#include "screens/places/district_neighbourhood_controller.h"

#include "shell/shell.h"

void DistrictNeighbourhoodController::SetSelf(const QString& data) {
    _code = data;
    text->text = _name();
}

void DistrictNeighbourhoodController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void DistrictNeighbourhoodController::ForceRun() {
    if (isDistrict)
        _PickDistrict();
    else
        _PickNeighbourhood();
}

QString DistrictNeighbourhoodController::_name() const {
    return isDistrict ? FindByCode(Root().selectedCity()->districts, _code)->name
                      : FindByCode(Root().selectedDistrict()->neighbourhoods, _code)->name;
}

void DistrictNeighbourhoodController::_PickDistrict() {
    ViewControllerExtension& root = Root();
    // Set before the push, because the neighbourhoods' picker reads the selected district.
    root.selectedDistrictCode = _code;
    if (root.addressCorrection) {
        root.correctedDistrictCode = _code;
        root.correctedDistrictName = _name();
    }
    root.Push("Neighbourhoods");
}

void DistrictNeighbourhoodController::_PickNeighbourhood() {
    ViewControllerExtension& root = Root();
    root.selectedNeighbourhoodCode = _code;
    if (!root.addressCorrection)
        return root.ChangeTempAddress();
    root.correctedNeighbourhoodCode = _code;
    root.correctedNeighbourhoodName = _name();
    // Cleared last, so that whoever sees the correction ended finds the corrected code and name
    // already in place.
    root.addressCorrection = false;
}
