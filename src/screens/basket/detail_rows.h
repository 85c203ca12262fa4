#pragma once

#include "shell/shell.h"

/// One choice under a food line, of the basket or of an order. With `SpacerDatum` it is the gap between two groups.
class DetailRowController : public InstantiateController {
public:
    static inline const QString SpacerDatum = "%";

    Ref<Text> name;
    Ref<Text> price;

    void SetSelf(const QString& data) final;

protected:
    struct Detail {
        QString name;
        QString price;
    };

    /// `data` names a choice of `line`.
    virtual Detail _Describe(const OrderItem& line, const QString& data) const = 0;
};

class SelectedComboController final : public DetailRowController {
    Detail _Describe(const OrderItem& line, const QString& comboCode) const override;
};

/// The name of its object says which of the two it is.
class RemovedAddedIngredientController final : public DetailRowController {
public:
    static inline const QString RemovedName = "RemovedIngredient";
    static inline const QString AddedName = "AddedIngredient";

private:
    Detail _Describe(const OrderItem& line, const QString& ingredientCode) const override;
};

class SelectedCustomController final : public DetailRowController {
    Detail _Describe(const OrderItem& line, const QString& customCode) const override;
};

/// Registers the three templates under that folder.
void AddDetailRowTemplates(Resources& resources, const QString& folder);
