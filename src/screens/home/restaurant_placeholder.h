#pragma once

#include "orvane/orvane.h"

/// Stands in place of the cards while none shows, and says why.
class RestaurantPlaceholder final : public Component {
public:
    Ref<SceneObject> loadFailed;
    Ref<SceneObject> searchTooShort;
    Ref<SceneObject> nothingFound;
    Ref<SceneObject> noneOpen;

    /// Loads the active address's restaurants once more.
    static void Retry();

private:
    void OnLateUpdate() override;

    Ref<SceneObject> _DueNotice() const;
};
