#pragma once

#include "shell/shell.h"
#include "widgets/piece.h"

/// One unit of a food, with a row for each choice made for it. Its datum is the code of a basket line, or those of an
/// order's line and of the order, joined with "%". On the basket sheet it opens a drawer of three buttons.
class BasketOrderFoodController final : public InstantiateController {
public:
    static constexpr float DrawerHeight = 100;
    static inline const QString BasketFolder = "Prefabs/004Basket/";
    static inline const QString OrderFolder = "Prefabs/005Order/";
    static inline const QString RemovalClip = "ToggleLineAlt";

    bool isOrder = false;
    Ref<Text> name;
    Ref<Text> price;
    Ref<SceneObject> detailsContainer;
    // On the basket sheet alone.
    Ref<SceneObject> drawer;
    Ref<SceneObject> decorations; ///< one of its children sees a removed line off

    void SetSelf(const QString& data) override;
    const BasketItem& basketItem() const { return *FindByCode(Root().basketItems(), _primaryCode); }
    /// A basket line is read against the menu of the basket's restaurant.
    OrderItem orderItem() const;

    /// Opens or closes the drawer.
    void Run();
    void ForceRun();
    void Close();
    void Edit();
    void Repeat();
    void Remove();

private:
    void _List(const QString& row, const QString& rowName, QStringList data);
    void _ListCustoms(const QList<CustomMini>& customs, bool areFree);

    Routine _Slide(bool state);
    Routine _Repeat();
    Routine _Remove();

    QString _primaryCode;   ///< the line's
    QString _secondaryCode; ///< the order's
    bool _state = false;    ///< the drawer is open
};

/// A name that wraps, and a price at the end of its first line.
Piece PricedRow(const Typeface& typeface, Ref<Text>& name, Ref<Text>& price);

/// "Food" in both folders, "ReceiptFood" in the basket's, and their detail rows.
void AddFoodLineTemplates(Resources& resources);
