/*
 * Builds the looks of the menu's entries and finds the look for an item's type. A look is a
 * function that lays out pieces and stores them in the entry's fields, for MenuItemController to
 * fill. The Kinds table joins type, path and look, and serves both the registration and the
 * search, so a new kind needs its row there.
 */
#include "screens/menu/menu_item_templates.h"

#include "screens/menu/menu_item_controller.h"
#include "widgets/widgets.h"

namespace {

constexpr float CardPadding = 34;
constexpr float DiscSide = 220;
constexpr float CutOutMargin = 22;
constexpr float RowHeight = 148;
constexpr float PictureAspect = 2.25f;
constexpr float BandAspect = 4;
constexpr float DividerAspect = 20;
constexpr float HeadingSize = 40;
constexpr Vector2 AccentSize{8, 40};
constexpr float DividerIconSide = 30;
constexpr float NameSpacing = 1.1f;

/// Entries without gaps join into one surface.
float CardCorner() {
    // Needs a selected restaurant, so the looks that call it can be built only while there is one.
    return Root().selectedRestaurant()->noMenuGap ? 0 : corner::Card;
}

// Rich, because MenuItemController writes the name and description with bold and size tags.
Piece Name(MenuItemController& entry, float size) {
    return Label({}, style::Body.Sized(size))
        .Rich()
        .With<Text>([](Text& text) { text.lineSpacing = NameSpacing; })
        .Keep(entry.main);
}

// The height is a minimum, so a long description can make the row taller.
Piece PricedRow(MenuItemController& entry, Piece price) {
    return Row({Name(entry, style::Body.size).Flexible(), price.Keep(entry.sub)})
        .Spacing(space::List)
        .Padding(CardPadding, space::Small)
        .MinHeight(RowHeight);
}

/// A row in the entry's colour, which has the price on either side.
Piece Banner(MenuItemController& entry, Corners radius) {
    // The same label becomes both side and sub, so moving the side moves the price.
    return PricedRow(entry, PriceLabel().Keep(entry.side)).Fill(color::Ink, radius).Keep(entry.banner);
}

// The disc is shape and side at once: it takes the item's colour in place of the gold, and moves
// to the start of the row on side 1. The inset leaves 220 - 2 * 22 = 176 for the picture.
Piece CutOut(MenuItemController& entry) {
    Piece disc = Stack({Piece("Picture").With<Image>().Inset(Insets::All(CutOutMargin)).Keep(entry.food)})
                     .Square(DiscSide)
                     .Fill(color::Gold, corner::Round)
                     .Keep(entry.shape)
                     .Keep(entry.side);
    Piece texts = Column({Name(entry, style::CardTitle.size), PriceLabel().Keep(entry.sub)}).Spacing(space::List);
    return Row({texts.Flexible(), disc})
        .Spacing(space::List)
        .Padding(CardPadding, space::List)
        .Fill(color::Cream, CardCorner())
        .Shading();
}

// The picture rounds the upper corners and the banner the lower ones, so the two read as one card.
Piece Spread(MenuItemController& entry) {
    return Column(
        {Picture({}, {CardCorner(), 0}).Aspect(PictureAspect).Keep(entry.food), Banner(entry, {0, CardCorner()})});
}

// Sets neither side nor banner, so the item's side and colour change nothing here.
Piece Plain(MenuItemController& entry) {
    return PricedRow(entry, PriceLabel()).Fill(color::Tint, CardCorner()).Shading();
}

// Has no sub, so the entry shows the name without description or price.
Piece Heading(MenuItemController& entry) {
    return Row({Piece("Accent").Size(AccentSize.x, AccentSize.y).Fill(color::Red, corner::Round),
                Name(entry, HeadingSize).Flexible()})
        .Spacing(space::Small)
        .Padding({space::Small, space::List, space::Small, space::Tiny});
}

// Has no main, so no text is written and the picture stands alone.
Piece Poster(MenuItemController& entry) {
    return Picture({}, CardCorner()).Aspect(PictureAspect).Keep(entry.food).Shading();
}

// The ratio given here lasts only until SetSelf finds an item size above 0.
Piece Band(MenuItemController& entry) {
    return Banner(entry, CardCorner()).Aspect(BandAspect).Keep(entry.aspectRatioFitter).Shading();
}

Piece Divider(MenuItemController& entry) {
    return Row({Rule().Flexible(), Icon("restaurant", color::Faint, DividerIconSide), Rule().Flexible()})
        .Spacing(space::Small)
        .Padding(CardPadding, 0)
        .Aspect(DividerAspect)
        .Keep(entry.aspectRatioFitter);
}

// The type is matched against MenuItem::type. A type without a row, such as 4, has no template,
// and MenuController skips its items.
struct Kind {
    int type;
    const char* path;
    Piece (*look)(MenuItemController&);
    bool opensFood = true;
};

// A heading and a divider name a food only because every entry must.
constexpr std::array Kinds{
    Kind{0, "Prefabs/002Menu/MenuItemTypeA", CutOut},         Kind{1, "Prefabs/002Menu/MenuItemTypeB", Spread},
    Kind{2, "Prefabs/002Menu/MenuItemTypeC", Plain},          Kind{3, "Prefabs/002Menu/MenuItemTypeD", Heading, false},
    Kind{5, "Prefabs/002Menu/MenuItemTypeE", Poster},         Kind{6, "Prefabs/002Menu/MenuItemTypeF", Band},
    Kind{7, "Prefabs/002Menu/MenuItemTypeG", Divider, false},
};

} // namespace

void AddMenuItemTemplates(Resources& resources) {
    for (const Kind& kind : Kinds)
        resources.AddTemplate(kind.path, [kind](SceneObject& object) {
            auto& entry = object.Add<MenuItemController>();
            Piece look = kind.look(entry);
            if (kind.opensFood)
                look.OnPress(entry, &MenuItemController::Run);
            look.Onto(object);
        });
}

QString MenuItemTemplate(int type) {
    // The first match wins, so a type may appear in only one row.
    const auto kind = std::ranges::find(Kinds, type, &Kind::type);
    return kind == Kinds.end() ? QString() : kind->path;
}
