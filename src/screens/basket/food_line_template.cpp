/*
 * Builds and registers the lines that show one food, in the basket, on its receipt and in an
 * order. The three templates share one layout of name, price and detail rows, to which the
 * basket's card adds a drawer and the decorations for its removal. The pieces write their
 * references into the line component, so a template adds that component to the object before it
 * builds them.
 */
#include "screens/basket/basket_order_food_controller.h"
#include "screens/basket/detail_rows.h"
#include "widgets/widgets.h"

namespace {

using Line = BasketOrderFoodController;

constexpr Typeface CardFace = style::ReceiptStrong.Sized(30);
constexpr float CardPadding = 30;
constexpr float RowSpacing = 4;
constexpr float DecorationSide = 64;

Piece Contents(Line& line, const Typeface& typeface) {
    return Column({
                      PricedRow(typeface, line.name, line.price),
                      Column().Named("Details").Spacing(RowSpacing).Keep(line.detailsContainer),
                  })
        .Spacing(space::Tiny);
}

Piece DrawerButton(const QString& text, const QString& icon, Color ink) {
    return Row({Icon(icon, ink, style::CardTitle.size), Label(text, style::Section.In(ink))})
        .Along(Align::Centre)
        .Spacing(space::Tiny)
        .Flexible()
        .Fill(color::Tint);
}

// The row of buttons is docked at the top with a fixed height, so it keeps its size whatever
// height the drawer has, and the clip hides what sticks out.
Piece Drawer(Line& line) {
    return Stack({Row({
                          DrawerButton("Düzenle", "edit", color::Ink).OnPress(line, &Line::Edit).Shading(),
                          DrawerButton("Tekrarla", "add", color::Ink).OnPress(line, &Line::Repeat).Shading(),
                          DrawerButton("Çıkar", "delete", color::Red).OnPress(line, &Line::Remove).Shading(),
                      })
                      .Across(Align::Stretch)
                      .Spacing(dimen::Rule)
                      .Height(Line::DrawerHeight)
                      .Dock(Align::Stretch, Align::Start)})
        .Named("Drawer")
        .Clipped({0, corner::Field})
        .Keep(line.drawer);
}

Piece Decorations(Line& line) {
    Piece decorations = Stack().Named("Decorations");
    for (const char* emoji : {"👋", "💨", "🙈"})
        decorations.Holding({Emoji(emoji, DecorationSide).Centred().Hidden()});
    return decorations.Fill(color::Red, corner::Field).Inset({}).Keep(line.decorations);
}

void BuildCard(SceneObject& object) {
    auto& line = object.Add<Line>();
    Column({Contents(line, CardFace).Padding(Insets::All(CardPadding)), Drawer(line), Decorations(line)})
        .Fill(color::Paper, corner::Field)
        .OnPress(line, &Line::Run)
        .Shading()
        .Onto(object);
    // The red cover fades in first. The card holds still until `motion::Overlay`, then leaves to
    // the left and is one canvas width away at `motion::Launch`. That width is read when the card
    // is built, not when the clip plays.
    AddClip(object, Line::RemovalClip,
            {FadeIn(*line.decorations, motion::Snap),
             SlideX(object, {{0, 0}, {motion::Overlay, 0}, {motion::Launch, -CanvasSize().x, Ease::In}})});
}

Template PrintedLine(bool isOrder) {
    // `isOrder` is captured by value, because the template runs after this function has returned.
    return [isOrder](SceneObject& object) {
        auto& line = object.Add<Line>();
        line.isOrder = isOrder;
        Contents(line, style::ReceiptStrong).Onto(object);
    };
}

} // namespace

Piece PricedRow(const Typeface& typeface, Ref<Text>& name, Ref<Text>& price) {
    return Row({Label({}, typeface).Flexible().Keep(name), Label({}, typeface).Keep(price)})
        .Across(Align::Start)
        .Spacing(space::Tiny);
}

// The basket's folder gets both the card, as "Food", and the printed line, as "ReceiptFood". In
// the order's folder "Food" is the printed line.
void AddFoodLineTemplates(Resources& resources) {
    resources.AddTemplate(Line::BasketFolder + "Food", BuildCard);
    resources.AddTemplate(Line::BasketFolder + "ReceiptFood", PrintedLine(false));
    resources.AddTemplate(Line::OrderFolder + "Food", PrintedLine(true));
    AddDetailRowTemplates(resources, Line::BasketFolder);
    AddDetailRowTemplates(resources, Line::OrderFolder);
}
