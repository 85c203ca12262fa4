/*
 * Fills the place pickers from the root's current selection, not from the data they are given, and
 * closes them. The back key and a swipe both arrive at `OnDismissed`, which pops only the picker
 * that is on top.
 */
#include "screens/places/picker_controllers.h"

#include "screens/places/city_controller.h"
#include "screens/places/stackview_controller.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

void PickerController::OnDismissed() {
    // The back key may have closed this picker while it was being dragged.
    if (Root().paths.endsWith(object().Get<StackviewController>()->path))
        Root().Pop(false);
}

void PickerController::OnCreated() {
    InstantiateController::OnCreated();
    BackButtonController::Queue(object().Get<StackviewController>()->path, this, [this] { OnDismissed(); });
}

void PickerController::_List(const QString& kind, const QStringList& codes) {
    // `kind` completes the path of the row's template: "City" gives
    // "Prefabs/997StackviewItems/City".
    SceneController::Populate("Prefabs/997StackviewItems/" + kind, codes, *container, true, kind);
    placeholder->SetActive(codes.isEmpty());
    object().GetInChildren<ScrollRectInterceptor>()->isDismissible = !Root().addressCorrection;
}

void CitiesController::SetSelf(const QString&) {
    _List("City", CityCodes());
}

void DistrictsController::SetSelf(const QString&) {
    _List("District", CodesOf(Root().selectedCity()->districts));
    // During a correction the sheet can't be swiped away either, so the close button goes too.
    button->SetActive(!Root().addressCorrection);
}

void NeighbourhoodsController::SetSelf(const QString&) {
    _List("Neighbourhood", CodesOf(Root().selectedDistrict()->neighbourhoods));
}
