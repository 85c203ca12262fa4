/*
 * Lays out the food screen and ties its widgets to a MenuFoodController. BuildFood() adds the
 * controller first, because the pieces store their widgets in its fields through Keep() and call
 * its methods when pressed. The controller later reaches some wrappers through parent(), so the
 * nesting here is part of how it works.
 */
#include "screens/food/menu_food_controller.h"
#include "screens/food/option_templates.h"
#include "screens/overlays/comments_panel.h"
#include "shell/sheet_view.h"
#include "widgets/widgets.h"

namespace {

constexpr float CountWidth = 72;
constexpr float CountSize = 40;

Piece Backdrop(MenuFoodController& food) {
    // The logo has to stay a direct child of this column: _FitSheet() moves the logo's parent to
    // sit above the sheet.
    Piece restaurant = Column({
        LogoDisc().Keep(food.logo),
        Label({}, style::Strong.In(color::Paper)).Aligned(Align::Centre).Lines(1).Keep(food.restaurantName),
    });
    restaurant.Along(Align::Centre).Spacing(space::Small).Padding({space::Text, -SafeArea(), space::Text, 0});
    return Stack({restaurant}).Fill(color::InkRaised).OnPress([&food] { food.Run(false); }).Shading();
}

Piece Header(MenuFoodController& food) {
    Piece comments = RoundButton("Comments", "chat_bubble_outline", color::Tint)
                         .OnPress(food, &MenuFoodController::RunComments)
                         .Do([&food](SceneObject& button) {
                             // The clip that tints the icon from Tint to Gold is added under the
                             // name that RunComments() plays, and kept so that the comments panel
                             // can be given it too.
                             const Track lit = Tint(*button.Get<Image>(), color::Tint, color::Gold, Ramp());
                             food.animation = AddClip(button, CommentsPanel::OpenerClip, {lit});
                         });
    return Row({Label({}, style::SheetTitle).Lines(2, style::CardTitle.size).Flexible().Keep(food.title), comments})
        .Spacing(space::List)
        .Padding({space::Text, space::Tiny, space::Text, space::Small});
}

Piece Options(MenuFoodController& food) {
    // The explanation and the first three containers each have a Column of their own, because the
    // controller hides the parent when there is nothing to show. Without the wrapper, an empty
    // section would take the whole list with it. The customs container needs none: a group without
    // elements gets no heading.
    return Column({
                      Column({Label({}, style::Small.In(color::Gray)).Keep(food.explanation)}).Padding(space::Text, 0),
                      Column({
                          OptionsTitle("İÇİNDEKİLER")
                              .Holding({Label(" · çıkarmak için dokun", style::Small.In(color::Gray))}),
                          Column().Padding(space::Text, 0).Keep(food.includedIngredientsContainer),
                      }),
                      Column({OptionsTitle("EKSTRALAR"), Column().Keep(food.extraIngredientsContainer)}),
                      Column({OptionsTitle("MENÜ YAP"), Column().Keep(food.combosContainer)}),
                      Column().Keep(food.customsContainer),
                  })
        .Named("Options");
}

Piece Footer(MenuFoodController& food) {
    Piece quantity = Row({
        RoundButton("Decrease", "remove", color::Tint).OnPress(food, &MenuFoodController::RunDecrease),
        Label("1", style::SheetTitle.Sized(CountSize)).Aligned(Align::Centre).MinWidth(CountWidth).Keep(food.count),
        RoundButton("Increase", "add", color::Tint).OnPress(food, &MenuFoodController::RunIncrease),
    });
    return Row({
                   quantity.Keep(food.quantityRow),
                   MainButton("Sepete ekle").Flexible().OnPress([&food] { food.Run(true); }).Keep(food.button),
               })
        .Spacing(space::List)
        .Padding({space::List, space::List, space::List, space::Text});
}

} // namespace

void BuildFood(SceneObject& object) {
    auto& food = object.Add<MenuFoodController>();
    const SheetLook look{.header = Header(food), .footer = Footer(food)};
    AddSheetView(food, Backdrop(food), FullSheet(Options(food), look).Keep(food.scrollRectInterceptor));
}
