#pragma once

#include "shell/shell.h"

/// One entry of the menu. Its data is the menu item's code. Its template sets the parts that its kind has.
class MenuItemController final : public InstantiateController {
public:
    Ref<SceneObject> side; ///< ends its row on side 0, and begins it on side 1
    Ref<Image> shape;      ///< takes the entry's colour, behind the picture
    Ref<Image> banner;     ///< takes the entry's colour, behind the texts
    Ref<Image> food;
    Ref<Text> main;                           ///< the name, and with a price also the description
    Ref<Text> sub;                            ///< the price
    Ref<AspectRatioFitter> aspectRatioFitter; ///< takes the entry's size

    const MenuItem* menuItem() const { return FindByCode(Root().menuItems(), _code); }

    void SetSelf(const QString& data) override;
    void Run();
    /// Opens the food, or the credentials for a user who cannot order yet.
    void ForceRun();

private:
    void _ShowTexts(const Food& shown);

    QString _code;
};
