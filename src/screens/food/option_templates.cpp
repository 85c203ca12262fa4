/*
 * Builds the rows, headings and containers that MenuFoodController creates by path. Each row
 * template adds its controller, stores the widgets in the controller's fields and routes presses
 * to OptionController::Run(). Texts start empty and are filled in later by the controllers, so the
 * fields have to be set before SetSelf() runs.
 */
#include "screens/food/option_templates.h"

#include "screens/food/option_controllers.h"
#include "widgets/widgets.h"

namespace {

constexpr float StrikeHeight = 3;
constexpr float DotWidth = 28;
/// Wrapped rows of pills read as the lines of one text, not as a list.
constexpr float PillHeight = 52;

void BuildIncludedIngredient(SceneObject& object) {
    auto& pill = object.Add<IncludedIngredientController>();
    // Held by the name label and stretched across it, so the line is as long as the word, at half
    // its height.
    Piece strike = Piece("Strike").Height(StrikeHeight).Fill(color::Red).Dock(Align::Stretch, Align::Centre);
    Row({
            Label({}).Lines(1).Holding({strike.Keep(pill.strike)}).Keep(pill.name),
            Label("·").Aligned(Align::Centre).Width(DotWidth).Keep(pill.separator),
        })
        .Height(PillHeight)
        .OnPress(pill, &OptionController::Run)
        .Onto(object);
    // Comes after the row is built, since it dereferences the strike and the name. One switch
    // drives both: the strike fades in while the word turns faint.
    pill.animator =
        AddSwitch(object, {FadeIn(*pill.strike, motion::Switch), Tint(*pill.name, color::Ink, color::Faint, Ramp())});
}

// Extras, combos and custom elements share this layout and differ in controller and mark. The mark
// is also the row's animator, so it is what holds whether the row is chosen.
template <class Controller, Piece (*Mark)()>
void BuildPricedOption(SceneObject& object) {
    auto& row = object.Add<Controller>();
    Row({
            Mark().Keep(row.animator),
            Label({}).Flexible().Keep(row.name),
            Label({}, style::Strong.Sized(style::Caption.size)).Rich().Lines(1).Keep(row.price),
            Rule().Dock(Align::Stretch, Align::End, Insets::Symmetric(space::List, 0)),
        })
        .Spacing(space::List)
        .Padding(space::Text, space::Small)
        .MinHeight(dimen::Tap)
        .Fill(color::Paper)
        .OnPress(row, &OptionController::Run)
        .Shading()
        .Onto(object);
}

} // namespace

// The paths are the ones MenuFoodController asks for, so a change has to be made in both places.
void AddOptionTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/003Food/IncludedIngredient", BuildIncludedIngredient);
    resources.AddTemplate("Prefabs/003Food/Row", [](SceneObject& object) { Row().Onto(object); });
    resources.AddTemplate("Prefabs/003Food/ExtraIngredient", BuildPricedOption<ExtraIngredientController, CheckMark>);
    resources.AddTemplate("Prefabs/003Food/Combo", BuildPricedOption<ComboController, RadioMark>);
    // The empty text still creates the label that _ShowCustomGroups() looks for and fills with the
    // group's name.
    resources.AddTemplate("Prefabs/003Food/CustomGroupTitle",
                          [](SceneObject& object) { OptionsTitle({}).Onto(object); });
    resources.AddTemplate("Prefabs/003Food/CustomGroupContainer", [](SceneObject& object) { Column().Onto(object); });
    // A is for groups that allow several choices and B for one-choice groups.
    resources.AddTemplate("Prefabs/003Food/CustomElementA", BuildPricedOption<CustomController, CheckMark>);
    resources.AddTemplate("Prefabs/003Food/CustomElementB", BuildPricedOption<CustomController, RadioMark>);
}

Piece OptionsTitle(const QString& text) {
    return Row({Label(text, style::Section)}).Named("Title").Padding({space::Text, space::List, space::Text, 0});
}
