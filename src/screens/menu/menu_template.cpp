#include "screens/menu/menu_controller.h"
#include "shell/sheet_view.h"
#include "widgets/widgets.h"

namespace {

constexpr float BannerAspect = 1.910828f;
constexpr float BannerUnderSheet = 75;
constexpr float StripHeight = 120;
/// Drawn up, the sheet stops below the close button.
constexpr float RaisedTop = dimen::HeaderTop + dimen::Tap + space::Small;

/// Shrinks the logo away as the sheet, its parent, nears the close button, or as the content scrolls under it.
class RetreatingLogo final : public Component {
    void OnLateUpdate() override {
        const SceneObject& sheet = *object().parent();
        const float room = CanvasSize().y - sheet.rect.size().y - RaisedTop + SafeArea();
        const float scrolled = sheet.Get<ScrollView>()->content->rect.anchoredPosition().y;
        const float scale = std::clamp(std::min(room, dimen::Logo - scrolled) / dimen::Logo, 0.0f, 1.0f);
        rect().scale = {scale, scale};
    }
};

/// Fades a figure out before it reaches an edge of the screen: cut in two, it would read as another number.
class UncutFigure final : public Component {
    void OnLateUpdate() override {
        const QRectF box = rect().toCanvas().mapRect(rect().localBox());
        const auto room = float(std::min(box.left(), CanvasSize().x - box.right()));
        object().GetOrAdd<CanvasGroup>().alpha = std::clamp(room / space::List, 0.0f, 1.0f);
    }
};

/// Spreads the figures that fit over the strip's width, so that the next one begins past its edge rather than leaving a
/// faded slot; the strip still scrolls to the others.
class EvenFigures final : public Component {
    void OnLateUpdate() override {
        auto& row = *object().Get<HorizontalLayoutGroup>();
        const float room = object().parent()->rect.size().x - row.padding().left - row.padding().right;
        float widths = 0;
        int fitting = 0, count = 0;
        for (const Ref<SceneObject>& figure : object().children()) {
            if (!figure->activeSelf())
                continue;
            const float width = figure->rect.size().x;
            if (fitting == count && widths + width + float(fitting) * space::Text <= room) {
                widths += width;
                ++fitting;
            }
            ++count;
        }
        const float spacing = fitting > 1 && fitting < count ? (room - widths) / float(fitting - 1) : space::Text;
        if (std::abs(row.spacing() - spacing) > 0.5f)
            row.spacing = spacing;
    }
};

Piece Figure(Ref<Text>& figure, Piece caption) {
    return Column({Label({}, style::Figure.Sized(style::Small.size)).Rich().Keep(figure), std::move(caption)})
        .With<UncutFigure>();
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
    return ScrollArea(figures.Spacing(space::Text).Padding(space::Text, 0).With<EvenFigures>(), Axis::Horizontal)
        .Height(StripHeight)
        .Keep(menu.subInfo);
}

Piece Content(MenuController& menu) {
    return Column({
        Column({Label({}, style::SheetTitle).Lines(2).Keep(menu.mainInfo)})
            .Padding({space::Text, space::List, space::Text, 0}),
        Strip(menu),
        Column().Named("Entries").Keep(menu.verticalLayoutGroup).Keep(menu.container),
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
