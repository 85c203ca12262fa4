/*
 * Fills the small rows under a food line: its combo, its removed and added ingredients and its
 * chosen customs. SetSelf handles spacers itself, then asks the parent food line for its orderItem
 * and lets the subclass's _Describe turn the datum into a name and a price. The same rows thus
 * serve baskets and orders.
 */
#include "screens/basket/detail_rows.h"

#include "screens/basket/basket_order_food_controller.h"
#include "widgets/widgets.h"

namespace {

constexpr Typeface DetailFace = style::Receipt.Sized(24);
constexpr float SpacerHeight = 2;
constexpr int ShortestWrapped = 28;
constexpr int LineLength = 32;
const QString Free = "0.00";

/// Breaks a long name between its words, so that it keeps clear of the price.
QString Wrapped(const QString& name) {
    // A name of up to 27 characters is left whole, even though lines may run to 32.
    if (name.size() < ShortestWrapped)
        return name;
    QStringList lines;
    for (const QString& word : name.split(' ')) {
        // After 20 characters, the trailing space included, a word of 12 still fits, as 32 is not
        // more than 32; a word of 13 opens a new line. The line break is counted as a character of
        // the line it starts.
        if (lines.isEmpty())
            lines << QString();
        else if (lines.last().size() + word.size() > LineLength)
            lines << "\n";
        lines.last() += word + ' ';
    }
    // The pieces carry their own breaks and spaces, so they are joined with nothing; trimming
    // drops the last space.
    return lines.join(QString()).trimmed();
}

// One layout for the three row types, which differ only in how they describe their datum.
template <class Controller>
void BuildRow(SceneObject& object) {
    auto& row = object.Add<Controller>();
    PricedRow(DetailFace, row.name, row.price).Onto(object);
}

} // namespace

void DetailRowController::SetSelf(const QString& data) {
    // A spacer is no code that could be looked up, so it returns before the parent is asked; it
    // becomes an empty row 2 high.
    if (data.startsWith(SpacerDatum)) {
        rect().sizeDelta = {0, SpacerHeight};
        return;
    }
    const Detail detail = _Describe(object().GetInParents<BasketOrderFoodController>()->orderItem(), data);
    name->text = CultureInfo_EN.toUpper(detail.name);
    price->text = detail.price;
}

DetailRowController::Detail SelectedComboController::_Describe(const OrderItem& line, const QString&) const {
    // The datum is not needed, as a line has at most one combo. _List makes this row only when
    // there is one.
    return {"> " + Wrapped(line.combo->name), FormatPrice(line.combo->price)};
}

DetailRowController::Detail RemovedAddedIngredientController::_Describe(const OrderItem& line,
                                                                        const QString& ingredientCode) const {
    // The object's name, given by _List, decides which of the two lists is searched. A removed
    // ingredient changes no price and shows 0.00.
    if (object().name.endsWith(RemovedName))
        return {"- " + FindByCode(line.removedIngredients, ingredientCode)->name, Free};
    const IngredientMini& added = *FindByCode(line.addedIngredients, ingredientCode);
    return {"+ " + added.name, FormatPrice(added.price)};
}

DetailRowController::Detail SelectedCustomController::_Describe(const OrderItem& line,
                                                                const QString& customCode) const {
    // The datum joins two codes, so the same pair is built for each choice to compare. It must
    // match one, as the result is dereferenced.
    const CustomMini& custom = *std::ranges::find(line.customs, customCode, [](const CustomMini& choice) {
        return CustomCode(choice.primaryCode, choice.secondaryCode);
    });
    if (custom.price == 0)
        return {"> " + Wrapped(custom.name), Free};
    return {"+ " + Wrapped(custom.name), FormatPrice(custom.price)};
}

void AddDetailRowTemplates(Resources& resources, const QString& folder) {
    // The names after the folder must match those that BasketOrderFoodController passes to _List.
    resources.AddTemplate(folder + "SelectedCombo", BuildRow<SelectedComboController>);
    resources.AddTemplate(folder + "RemovedAddedIngredient", BuildRow<RemovedAddedIngredientController>);
    resources.AddTemplate(folder + "SelectedCustom", BuildRow<SelectedCustomController>);
}
