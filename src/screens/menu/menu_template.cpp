#include "screens/menu/menu_controller.h"
#include "shell/sheet_view.h"
#include "widgets/widgets.h"

namespace {

constexpr float BannerAspect = 1.910828f;
constexpr float BannerUnderSheet = 75;
constexpr float StripHeight = 120;
/// Drawn up, the sheet stops below the close button.
constexpr float RaisedTop = dimen::HeaderTop + dimen::Tap + space::Small;

/// Shrinks the logo away as the sheet, its parent, nears the close button.
class RetreatingLogo final : public Component {
    void OnLateUpdate() override {
        const float room = CanvasSize().y - object().parent()->rect.size().y - RaisedTop + SafeArea();
        const float scale = std::clamp(room / dimen::Logo, 0.0f, 1.0f);
        rect().scale = {scale, scale};
    }
};

Piece Figure(Ref<Text>& figure, Piece caption) {
    return Column({Label({}, style::Figure.Sized(style::Small.size)).Rich().Keep(figure), std::move(caption)});
}

Piece Figure(Ref<Text>& figure, const QString& caption) {
    return Figure(figure, Label(caption, style::Caption));
}

Piece Strip(MenuController& menu) {
    Piece figures = Row({
        Figure(menu.subInfo_Taste, "Lezzet"),
        Figure(menu.subInfo_Portion, "Porsiyon"),
        Figure(menu.subInfo_Ratings, "Puanlama"),
        Figure(menu.subInfo_MinimumOrder, "Min. sipariş"),
        Figure(menu.subInfo_Clients, "Müşteri"),
        Figure(menu.subInfo_Rewards0, Label({}, style::Caption).Keep(menu.subInfo_Rewards1)),
    });
    return ScrollArea(figures.Spacing(space::Text).Padding(space::Text, 0), Axis::Horizontal)
        .Height(StripHeight)
        .Clipped({}, Insets::Symmetric(space::Text, 0))
        .Keep(menu.subInfo);
}

Piece Content(MenuController& menu) {
    return Column({
        Column({Label({}, style::SheetTitle).Lines(2).Keep(menu.mainInfo)})
            .Padding({space::Text, space::List, space::Text, 0}),
        Strip(menu),
        Column()
            .Named("Entries")
            .Padding({space::List, space::Small, space::List, dimen::BasketStrip + space::List})
            .Keep(menu.verticalLayoutGroup),
    });
}

} // namespace

void BuildMenu(SceneObject& object) {
    auto& menu = object.Add<MenuController>();
    const float bannerHeight = CanvasSize().x / BannerAspect;

    Piece banner = Picture()
                       .Named("Banner")
                       .Height(bannerHeight + BannerUnderSheet - SafeArea())
                       .Dock(Align::Stretch, Align::Start)
                       .Keep(menu.banner);
    Piece logo = LogoDisc()
                     .Shadow()
                     .Dock(Align::Start, Align::Start, {.left = space::Text, .top = -dimen::Logo / 2})
                     .With<RetreatingLogo>()
                     .Keep(menu.logo);
    Piece sheet =
        RestingSheet(bannerHeight, Content(menu)).Holding({logo}).With<ScrollRectInterceptor>([](auto& interceptor) {
            interceptor.maxHeight = 1 - (RaisedTop - SafeAreaSlack) / CanvasSize().y;
        });
    AddSheetView(menu, banner, sheet);
}
