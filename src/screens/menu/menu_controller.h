#pragma once

#include "shell/shell.h"

/// The selected restaurant: its banner, its figures and the entries of its menu.
class MenuController final : public SheetScreen {
public:
    Ref<Image> banner;
    Ref<Image> logo;
    Ref<Text> mainInfo;
    Ref<ScrollView> subInfo; ///< the strip of figures
    Ref<Text> subInfo_Taste;
    Ref<Text> subInfo_Portion;
    Ref<Text> subInfo_Ratings;
    Ref<Text> subInfo_Clients;
    Ref<Text> subInfo_MinimumOrder;
    Ref<Text> subInfo_Rewards0; ///< the stars of one reward step; its parent holds the whole rule
    Ref<Text> subInfo_Rewards1; ///< the price of that step
    Ref<VerticalLayoutGroup> verticalLayoutGroup;
    Ref<SceneObject> container; ///< of the entries; it has `verticalLayoutGroup`

    void SetSelf(const QString& data) override;

private:
    void _OnClosed() override { Root().UnselectRestaurant(); }
    void _ShowFigures(const Restaurant& restaurant);
    void _ShowEntries(const Restaurant& restaurant);
};

void BuildMenu(SceneObject& object);
