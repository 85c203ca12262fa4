#pragma once

#include "orvane/orvane.h"

/// A list of places on a sheet. Its object also has a `StackviewController`, whose path is its back-key code.
class PickerController : public InstantiateController {
public:
    Ref<SceneObject> container;
    Ref<SceneObject> button;      ///< closes it
    Ref<SceneObject> placeholder; ///< shows when there is nothing to pick

    /// The sheet was swiped away, or the back key pressed.
    void OnDismissed();

protected:
    /// Queues the back action.
    void OnCreated() override;

    /// Lists the places as rows of that kind. During a correction the sheet cannot be swiped away.
    void _List(const QString& kind, const QStringList& codes);
};

class CitiesController final : public PickerController {
public:
    void SetSelf(const QString&) override;
};

/// Of the selected city.
class DistrictsController final : public PickerController {
public:
    void SetSelf(const QString&) override;
};

/// Of the selected district.
class NeighbourhoodsController final : public PickerController {
public:
    void SetSelf(const QString&) override;
};
