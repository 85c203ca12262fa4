/*
 * Builds the rewards tab, its rows, the rules screen and the star shower, and registers each
 * builder under a path. A builder adds its controller first, because the pieces then put
 * themselves into its fields through `Keep` and send their taps to its methods. Labels for
 * changing data are built empty, and the controllers fill them later.
 */
#include "screens/rewards/templates.h"

#include "screens/card_page.h"
#include "screens/page_header.h"
#include "screens/rewards/coin_controller.h"
#include "screens/rewards/info_controller.h"
#include "screens/rewards/reward_controller.h"
#include "screens/rewards/rewards_controller.h"
#include "screens/rewards/stars_controller.h"
#include "screens/tab_ornament.h"
#include "widgets/widgets.h"

namespace {

constexpr float HeroHeight = 260;
constexpr float HeroSide = 170;
// The delays below are parts of this time: thirds of it in the header (0, 0.8, 1.6) and quarters
// on the empty page (0, 0.6, 1.2, 1.8). Change them together, or the stars no longer take turns
// evenly.
constexpr float TwinkleSeconds = 2.4f;
constexpr float InfoStarSide = 150;

/// A small star, `place` from its parent's middle, that swells and fades. `delay` sets it apart from its neighbours.
Piece Twinkle(Vector2 place, float side, Color color, float delay) {
    return Icon("star", color, side).Dock(Align::Centre, Align::Centre).Do([=](SceneObject& star) {
        star.rect.shift = place;
        // The fade begins and ends at 0.3, so the loop repeats without a jump.
        AddLoop(star, {Fade(star, {{0, 0.3f}, {TwinkleSeconds / 2, 1}, {TwinkleSeconds, 0.3f}})}).delay = delay;
    });
}

Piece HeaderSky() {
    return TabOrnament(RewardsTab, Stack({
                                       Twinkle({50, -30}, 30, color::Cream, 0),
                                       Twinkle({120, 75}, 44, color::Cream, 0.8f),
                                       Twinkle({190, 15}, 24, color::Cream, 1.6f),
                                   }));
}

Piece EmptyPanel(RewardsController& page) {
    Piece hero = Stack({
                           Emoji("⭐", HeroSide).Centred(),
                           TabOrnament(RewardsTab, Stack({
                                                       Twinkle({-150, 50}, 48, color::Gold, 0),
                                                       Twinkle({140, 80}, 36, color::Gold, 0.6f),
                                                       Twinkle({165, -45}, 52, color::Gold, 1.2f),
                                                       Twinkle({-125, -70}, 30, color::Gold, 1.8f),
                                                   })),
                       })
                     .Height(HeroHeight);
    return Column({
                      hero,
                      Label({}, style::Body.In(color::Gray)).Aligned(Align::Centre).Keep(page.text),
                      MainButton("Yıldız toplamaya başla").OnPress(page, &RewardsController::Run).Keep(page.button),
                  })
        .Named("Empty")
        .Spacing(space::Text)
        .Padding(space::Text, space::List);
}

void BuildRewards(SceneObject& object) {
    auto& page = object.Add<RewardsController>();
    // The sky becomes the first child, so the header's own content comes after it.
    Piece header = PageHeader("Yıldızlarım").Do([](SceneObject& top) { HeaderSky().Into(top).SetSiblingIndex(0); });
    // The panel and the list share one column. The panel stays hidden until `_SetSelf` has found
    // the list empty, so it does not show before the data is known.
    Piece content = Column({
                               EmptyPanel(page).Hidden().Keep(page.init),
                               Column().Named("List").Spacing(space::List).Keep(page.container),
                           })
                        .Padding({space::List, space::Tiny, space::List, dimen::NavBar + space::List});
    HeadedSheet(header, RestingSheet(dimen::Header, content)).Into(object);
}

void BuildReward(SceneObject& object) {
    auto& row = object.Add<RewardController>();
    // Gray is only the colour before any data: `SetSelf` paints the kept `bar` in the restaurant's
    // colour.
    Row({
            TabShine(RewardsTab, corner::Card, color::Paper),
            LogoDisc().Keep(row.logo),
            Label({}, style::CardTitle.Sized(style::Body.size)).Lines(2, style::Small.size).Flexible().Keep(row.name),
            Row({Label({}, style::SheetTitle).Keep(row.count), Icon("star").Keep(row.star)}).Spacing(space::Small),
        })
        .Spacing(space::List)
        .Padding(space::List, space::List)
        .Fill(color::Gray, corner::Card)
        .Keep(row.bar)
        .OnPress(row, &RewardController::Run)
        .Shading()
        .Onto(object);
}

void BuildInfo(SceneObject& object) {
    auto& info = object.Add<InfoController>();
    Piece consent = CheckRow("Yıldız kurallarını okudum.")
                        .OnPress(info, &InfoController::ToggleStart)
                        .Keep(info.proceduralAnimator);
    Piece page =
        CardPage({CloseButton().OnPress(info, &OverlayScreen::Run), "Yıldız topla",
                  Label("Sipariş verdikçe kazan, yıldızlarınla öde.")},
                 {
                     Row({Emoji("🌟", InfoStarSide)}).Along(Align::Centre),
                     Point("shopping_basket", "Siparişin tamamlanınca yıldızların hesabına geçer."),
                     Point("storefront", "Yıldızlar, kazandığın restoranda birikir ve orada geçer."),
                     Point("payments", "1 yıldız 1₺ eder; yeterince birikince siparişini yıldızla öde."),
                     consent,
                     MainButton("Devam").OnPress(info, &InfoController::Continue).Keep(info.simpleButtonController),
                 });
    Stack({
              page,
              Terms("Yıldız kuralları", "texts/info", "Okudum, anladım").Keep(info.terms),
          })
        .Fill(color::DarkGold)
        .Solid()
        .Onto(object);
    // Nothing is accepted yet, so the continue button starts off. This and the next step use refs
    // that the pieces above fill, and so come after `Onto`.
    info.simpleButtonController->Toggle(BoolExtender::FALSE);
    // Closes the circle that `ToggleStart` opens: it shows the terms, and their acceptance ticks
    // the box and enables the button.
    info.terms->OnAccepted.Add(info, [&info] { info.SetAccepted(true); });
    // The clip carries the name that `InfoController` hands to `OverlayScreen`.
    AddClip(object, "Info", {RiseIn(object)});
}

void BuildStars(SceneObject& object) {
    object.Add<StarsController>();
}

void BuildStar(SceneObject& object) {
    // The size of 0 is provisional, since `StarController` picks a random side when it starts.
    Emoji("⭐", 0).With<StarController>().Onto(object);
    // Anchored to the top left corner, a star has y = 0 at the screen's upper edge.
    // `StarController` relies on that: its positive start lies above the screen, and its end below
    // `-canvas.y` lies under it.
    object.rect.anchorMin = {0, 1};
    object.rect.anchorMax = {0, 1};
}

} // namespace

// Other code asks for these templates by the same literal paths, for example
// "Prefabs/999Misc/Star" in `StarsController`, so a path changed here has to change there too.
void AddRewardsTemplates(Resources& resources) {
    resources.AddTemplate("Prefabs/Scene/Rewards", BuildRewards);
    resources.AddTemplate("Prefabs/Scene/Coin", BuildCoin);
    resources.AddTemplate("Prefabs/000Simple/Reward", BuildReward);
    resources.AddTemplate("Prefabs/001Advanced/Info", BuildInfo);
    resources.AddTemplate("Prefabs/999Misc/Camera Stars", BuildStars);
    resources.AddTemplate("Prefabs/999Misc/Star", BuildStar);
}
