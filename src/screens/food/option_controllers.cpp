/*
 * Shows the option rows of the food screen and decides what a tap does to them. SetSelf() stores
 * the code before _Show() runs, because the subclasses look up their record by it. Run() checks
 * that input is allowed and passes the tap to _OnTapped(), while ForceRun() sets the state
 * directly. The state lives in the animator.
 */
#include "screens/food/option_controllers.h"

#include "widgets/widgets.h"

namespace {

constexpr float LiraSize = 37;
constexpr float LeastTilt = 1;
constexpr float MostTilt = 2.5f;

QString Surcharge(float price) {
    return '+' + PriceMarkup(price, LiraSize);
}

bool NeedsChoice(const CustomGroup& group) {
    return group.type == CustomGroup::OneChoice && group.isForced;
}

} // namespace

void OptionController::SetSelf(const QString& data) {
    _code = data;
    _Show();
}

void OptionController::Run() {
    if (InteractibilityController::AllowInput())
        _OnTapped();
}

void OptionController::_FlipAlone() {
    // Clears the siblings and flips this row, so tapping a chosen row leaves none chosen.
    for (const Ref<OptionController>& row : object().parent()->GetAllInChildren<OptionController>())
        row->ForceRun(row.get() == this && !isChosen());
}

void IncludedIngredientController::_Show() {
    name->text = _ingredient().name;
    // The strike leans between 1 and 2.5 either way, at random for each row.
    const float tilt = RandomVariableGenerator::GetFloat(LeastTilt, MostTilt, true);
    strike->rect.rotation = Turned(RandomVariableGenerator::GetBool() ? tilt : -tilt);
}

void IncludedIngredientController::_OnTapped() {
    if (_ingredient().isRemovable)
        OptionController::_OnTapped();
    else
        Toast("NOT_REMOVABLE");
}

void ExtraIngredientController::_Show() {
    const Ingredient& ingredient = *FindByCode(Root().ingredients(), code());
    name->text = ingredient.name;
    price->text = Surcharge(ingredient.price);
}

void ComboController::_Show() {
    const Combo& combo = *FindByCode(Root().combos(), code());
    name->text = combo.name;
    price->text = Surcharge(combo.price);
}

void CustomController::_Show() {
    // The code is the element's, a % and the group's: from "e1%g1" this takes "e1", and
    // _customGroup() takes "g1".
    const CustomElement& element = *FindByCode(_customGroup().elements, code().section('%', 0, 0));
    name->text = element.name;
    price->text = element.price > 0 ? Surcharge(element.price) : QString();
    // A group that needs a choice starts with its first row chosen. Index 0 means the first of the
    // group only because each group has its own container.
    animator->Skip(NeedsChoice(_customGroup()) && object().siblingIndex() == 0);
}

void CustomController::_OnTapped() {
    if (_customGroup().type != CustomGroup::OneChoice)
        OptionController::_OnTapped();
    else if (!isChosen() || !NeedsChoice(_customGroup()))
        _FlipAlone();
}
