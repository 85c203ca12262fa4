/*
 * Each frame picks at most one of the four notices and switches the other three off, so the
 * display follows the current state of the home page and the shell without any event.
 */
#include "screens/home/restaurant_placeholder.h"

#include "screens/home/home_controller.h"
#include "screens/home/restaurant_controller.h"
#include "shell/shell.h"

void RestaurantPlaceholder::Retry() {
    if (InteractibilityController::AllowInput())
        Root().ChangeAddress(Root().user->activeAddressCode);
}

// Cards hide themselves, and are destroyed from outside, so no event tells when the last has gone.
void RestaurantPlaceholder::OnLateUpdate() {
    if (HomeController::Instance->isBusy())
        return;
    const Ref<SceneObject> due = _DueNotice();
    for (const Ref<SceneObject>& notice : {loadFailed, searchTooShort, nothingFound, noneOpen})
        notice->SetActive(notice == due);
}

Ref<SceneObject> RestaurantPlaceholder::_DueNotice() const {
    const HomeController& home = *HomeController::Instance;
    if (home.showsCards())
        return nullptr;
    // Tested before the search, so a failed load is reported even while the user is searching.
    if (!Root().isNeighbourhoodLoaded())
        return loadFailed;
    if (!home.isSearching())
        return noneOpen;
    // With ShortestSearch at 4, "piz" gives searchTooShort and "pizz" gives nothingFound.
    return Root().activeSearch.size() < ShortestSearch ? searchTooShort : nothingFound;
}
