#pragma once

#include "codec/fields.h"
#include "engine/scene/color.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Restaurant;

struct Ingredient {
    QString code;
    QString name;
    float price = 0; ///< of adding it
    bool isRemovable = true;
    bool isActive = true;

    static codec::Fields<Ingredient> StoredFields();
};

struct Combo {
    QString code;
    QString name;
    float price = 0;
    bool isActive = true;

    static codec::Fields<Combo> StoredFields();
};

struct CustomElement {
    QString code;
    QString name;
    float price = 0;
    bool isActive = true;

    static codec::Fields<CustomElement> StoredFields();
};

struct CustomGroup {
    static constexpr int SeveralChoices = 0;
    static constexpr int OneChoice = 1;

    QString code;
    QString name;
    int type = SeveralChoices;
    bool isForced = false; ///< with `OneChoice`: one element must stay chosen
    QList<CustomElement> elements;
    bool isActive = true;

    static codec::Fields<CustomGroup> StoredFields();
};

struct Food {
    QString code;
    QString name;
    int version = 0; ///< of its picture
    QString description;
    QString explanation;
    float price = 0;
    float time = 0; ///< minutes to prepare
    QStringList includedIngredientCodes;
    QStringList extraIngredientCodes;
    QStringList comboCodes;
    QStringList customGroupCodes;
    bool isActive = true;

    QList<Ingredient> includedIngredients(const Restaurant& restaurant) const;
    QList<Ingredient> extraIngredients(const Restaurant& restaurant) const;
    QList<Combo> combos(const Restaurant& restaurant) const;
    QList<CustomGroup> customGroups(const Restaurant& restaurant) const;

    static codec::Fields<Food> StoredFields();
};

/// One entry of a menu's layout.
struct MenuItem {
    int index = 0;
    QString code;
    QString foodCode;
    int type = 0;   ///< 0 to 7: chooses the template
    float size = 0; ///< aspect ratio; 0 leaves the template's
    float style = 0;
    int side = 0;
    QString color = "000000FF";
    bool isHidden = false;
    bool isActive = true;

    const Food* food(const Restaurant& restaurant) const;
    bool isInConsideration(const Restaurant& restaurant) const;
    engine::Color color_Adjusted() const;

    static codec::Fields<MenuItem> StoredFields();
};

/// Whether the entry shows a picture of its food.
bool NeedsImage(const MenuItem& menuItem);
/// Whether that picture is stored as ".png" and not as ".jpg".
bool NeedsPNG(const MenuItem& menuItem);
