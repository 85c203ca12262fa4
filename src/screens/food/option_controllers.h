#pragma once

#include "shell/shell.h"

/// A row of the food screen that is either chosen or not. Its data is the code by which a basket line names it.
class OptionController : public InstantiateController {
public:
    Ref<Text> name;
    Ref<ProceduralAnimator> animator;

    const QString& code() const { return _code; }
    bool isChosen() const { return animator->state; }

    void SetSelf(const QString& data) final;
    /// A tap.
    void Run();
    void ForceRun(bool value) { animator->Animate(value); }

protected:
    virtual void _Show() = 0;
    virtual void _OnTapped() { ForceRun(!isChosen()); }
    /// Flips this row, and clears the others of its parent.
    void _FlipAlone();

private:
    QString _code;
};

/// An ingredient of the food, as a word in a line of them. Chosen, it is struck out.
class IncludedIngredientController final : public OptionController {
public:
    Ref<SceneObject> strike;
    Ref<SceneObject> separator; ///< the last of a line has none

private:
    void _Show() override;
    void _OnTapped() override;
    const Ingredient& _ingredient() const { return *FindByCode(Root().ingredients(), code()); }
};

class PricedOptionController : public OptionController {
public:
    Ref<Text> price;
};

class ExtraIngredientController final : public PricedOptionController {
    void _Show() override;
};

/// At most one is chosen.
class ComboController final : public PricedOptionController {
    void _Show() override;
    void _OnTapped() override { _FlipAlone(); }
};

/// An element of a custom group. The rows of a group have a parent to themselves.
class CustomController final : public PricedOptionController {
    void _Show() override;
    void _OnTapped() override;
    const CustomGroup& _customGroup() const { return *FindByCode(Root().customGroups(), code().section('%', 1)); }
};
