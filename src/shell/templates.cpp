/*
 * Builds the nav bar, the loader, the blur backdrop and the announcement pager out of pieces. The
 * backdrop and the pager are registered as templates under a path, while `NavBar` and `Loader`
 * return pieces for the caller to place. References to parts are filled through `Keep` when a
 * piece is built, so the clips and switches that use them are added afterwards.
 */
#include "shell/templates.h"

#include "shell/blur_controller.h"
#include "shell/loader.h"
#include "shell/nav_bar_controller.h"
#include "shell/notification_x_controller.h"
#include "widgets/widgets.h"

namespace {

constexpr float TabWidth = 185;
constexpr Vector2 HighlightSize{120, 60};
constexpr float HighlightTop = 18;
constexpr float LoaderSide = 152;
constexpr float AnnouncementHeight = 275;

struct TabLook {
    const char* name;
    const char* icon;
};

// A tab's code is its index here and in `NavBarController::Places`, so both must have the same
// order and length.
constexpr std::array<TabLook, 4> Tabs{
    {{"Restoranlar", "storefront"}, {"Siparişler", "receipt_long"}, {"Yıldızlar", "star"}, {"Hesap", "person"}}};

/// Centres the piece on the tab's place.
Piece AtTab(int code, Piece piece, Align vertical) {
    const float x = NavBarController::Places.at(code);
    // Opposite insets move the piece without resizing it: with x = 100 both its left and its right
    // edge go 100 to the right.
    return piece.Dock(Align::Centre, vertical, {.left = x, .right = -x});
}

Piece TabButton(int code) {
    return AtTab(code, Piece("Tab").Width(TabWidth), Align::Stretch).Do([code](SceneObject& object) {
        auto& element = object.Add<NavBarElementController>();
        element.code = code;
        Ref<Text> label;
        Column({
                   Stack({Icon(Tabs.at(code).icon, color::Gray).Centred()}).Height(HighlightSize.y),
                   Label(Tabs.at(code).name, {style::SemiBold, style::Caption.size}).Aligned(Align::Centre).Keep(label),
               })
            .Padding({.top = HighlightTop})
            .Spacing(space::Tiny)
            .OnPress(element, &NavBarElementController::Run)
            .Onto(object);
        // `label` is filled only when the column above is built, so the switch comes last.
        AddSwitch(object, {Tint(*label, color::Gray, color::Ink, Ramp())});
    });
}

/// A pill that slides over the icons, and shows those under it in ink.
Piece Highlight(NavBarController& bar) {
    // This second row of icons has the spacing of the tabs and lies inside the pill. It must be
    // moved against the pill to stay in line with the grey icons: with the pill at 100, the row
    // belongs at -100.
    Piece icons = Stack().Size(HighlightSize.x, HighlightSize.y).Centred().Keep(bar.sub);
    for (int code = 0; code < std::ssize(Tabs); ++code)
        icons.Holding({AtTab(code, Icon(Tabs.at(code).icon), Align::Centre)});
    return Stack({icons})
        .Named("Highlight")
        .Size(HighlightSize.x, HighlightSize.y)
        .Fill(color::Gold, corner::Round)
        .Clipped()
        .Dock(Align::Centre, Align::Start, {.top = HighlightTop})
        .Keep(bar.main);
}

void BuildNavBar(SceneObject& object) {
    auto& bar = object.Add<NavBarController>();
    Rule().Dock(Align::Stretch, Align::Start).Into(object);
    for (int code = 0; code < std::ssize(Tabs); ++code)
        TabButton(code).Into(object);
    // Goes in after the buttons, so that it is drawn over their icons.
    Highlight(bar).Into(object);
    bar.MoveHighlight(NavBarController::Places[HomeTab]);
    // The bar starts its own height below its place and slides up.
    AddClip(object, "NavBar", {SlideY(object, {{0, -dimen::NavBar}, {motion::Launch, 0, Ease::Out}})});
}

void BuildBlur(SceneObject& object) {
    auto& blur = object.Add<BlurController>();
    Stack().Fill(color::Scrim).Onto(object);
    object.Add<Button>().onClick.Add(&blur, &BlurController::Run);
    AddClip(object, "Fade", {FadeIn(object)});
    object.Add<GameObjectController>().gameObjectData = {.startAnimationName = "Fade",
                                                         .useStartAnimationReverse = true};
}

void BuildNotificationX(SceneObject& object) {
    auto& pager = object.Add<NotificationXController>();
    // The scrim goes in before the card, so that it lies behind it.
    SceneObject& scrim = Piece("Scrim").Fill(color::Scrim).Solid().Into(object);
    Ref<SceneObject> content;
    // The labels start empty, and the pager writes into them through the references kept here. The
    // handlers can hold `pager` by reference, because it sits on the object above these buttons.
    SceneObject& card =
        Column(
            {
                Row({Icon("campaign", color::Red), Label({}, style::SheetTitle).Lines(1).Flexible().Keep(pager.title)})
                    .Spacing(space::Small),
                ScrollArea(Column({Label({}).Rich().Keep(pager.text)})).Height(AnnouncementHeight).Keep(content),
                Row({
                        RoundButton("Previous", "arrow_back", color::Tint)
                            .Square(dimen::Button)
                            .OnPress([&pager] { pager.Run(false); })
                            .Keep(pager.button),
                        WaitingButton({}).Flexible().OnPress([&pager] { pager.Run(true); }).Keep(pager.action),
                    })
                    .Spacing(space::List),
            })
            .Spacing(space::List)
            .Padding(Insets::All(space::Text))
            .Named("AnnouncementCard")
            .Fill(color::Paper, corner::Sheet)
            .Dock(Align::Stretch, Align::Centre, Insets::All(space::List))
            .Into(object);
    // The content has a clip of its own, so that it can fade at a change of page while the card
    // stays.
    pager.animation = AddClip(*content, "Fade", {FadeIn(*content, motion::Switch)});
    // Puts the fade at its end, so that the first page is visible without the clip having played.
    pager.animation->clip("Fade").SetNormalizedTime(1);
    std::vector<Track> tracks = LiftIn(card);
    // One clip moves both parts: the card lifts in while the scrim fades in behind it.
    tracks.push_back(FadeIn(scrim));
    AddClip(object, "OverlayMoveAlt2", std::move(tracks));
}

} // namespace

void AddShellTemplates(Resources& resources) {
    // The paths must equal those given to `InstantiateGameObject`, as in `ShowNotifications`.
    resources.AddTemplate("Prefabs/999Misc/Blur", BuildBlur);
    resources.AddTemplate("Prefabs/001Advanced/NotificationX", BuildNotificationX);
}

Piece NavBar() {
    return Piece("NavBar")
        .Height(dimen::NavBar)
        .Fill(color::Paper)
        .Solid()
        .Do(BuildNavBar)
        .Dock(Align::Stretch, Align::End);
}

Piece Loader() {
    // It comes in late, so that a short wait shows nothing.
    const auto fadeIn = [](SceneObject& sign) {
        // With a `motion::Switch` of 0.2 seconds, the sign would stay invisible until 0.2 and be
        // fully shown at 0.4.
        AddShowHide(sign, {Fade(sign, {{0, 0}, {motion::Switch, 0}, {2 * motion::Switch, 1}})});
    };
    return Stack({Stack({Spinner(color::Gold).Centred()})
                      .Named("Loader")
                      .Square(LoaderSide)
                      .Fill(color::Ink, corner::Sheet)
                      .Centred()
                      .Do(fadeIn)})
        .With<LoaderController>();
}
