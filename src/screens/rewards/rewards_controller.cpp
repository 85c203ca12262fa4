#include "screens/rewards/rewards_controller.h"

#include "screens/page_header.h"
#include "screens/tab_ornament.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace {

constexpr float HeroHeight = 260;
constexpr float HeroSide = 170;
constexpr float TwinkleSeconds = 2.4f;

QList<Rewards> ListedRewards() {
    QList<Rewards> listed;
    for (const Restaurant& restaurant : Root().restaurants)
        if (const int count = restaurant.reward(*Root().user); restaurant.isActive && count > 0)
            listed << Rewards{restaurant.code, count};
    std::ranges::stable_sort(listed, std::greater{}, &Rewards::count);
    return listed;
}

/// A small star, `place` from its parent's middle, that swells and fades. `delay` sets it apart from its neighbours.
Piece Twinkle(Vector2 place, float side, Color color, float delay) {
    return Icon("star", color, side).Dock(Align::Centre, Align::Centre).Do([=](SceneObject& star) {
        star.rect.shift = place;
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

} // namespace

void RewardsController::Run() {
    if (InteractibilityController::AllowInput())
        StartRoutine(_Run());
}

Routine RewardsController::_SetSelf() {
    const QList<Rewards> listed = ListedRewards();
    init->SetActive(listed.isEmpty());
    const bool hasSpent = Root().user->rewardsSpent != 0;
    text->text = AppStrings::Get(hasSpent ? "REWARDS_INFO_DEFAULT" : "REWARDS_INFO_INITIAL");
    button->SetActive(!hasSpent);

    QString fingerprint;
    for (const Rewards& rewards : listed)
        fingerprint += rewards.code + '-' + QString::number(rewards.count) + ' ';
    if (!_HasChanged(fingerprint))
        co_return;

    const Loading loading;
    SceneController::Populate("Prefabs/000Simple/Reward", CodesOf(listed), *container, true, "Reward");
    co_await Root().WaitForViews();
    container->GetInParents<ScrollRectInterceptor>()->ForceRun();
}

Routine RewardsController::_Run() {
    const InputLock lock;
    if (!Firebase().isFullComplete()) {
        Root().Credentials();
    } else if (!Root().user->isQRCodeComplete()) {
        NavBarController::Instance->ForceRun(AccountTab);
        co_await Constants::WaitForQuarterSecond;
        Root().fullScreenController->ShowQRCode();
    } else {
        NavBarController::Instance->ForceRun(HomeTab);
    }
}

void BuildRewards(SceneObject& object) {
    auto& page = object.Add<RewardsController>();
    Piece header = PageHeader("Yıldızlarım", RoundButton("Rules", "question_mark").OnPress([] {
                       Root().Info();
                   })).Do([](SceneObject& top) { HeaderSky().Into(top).SetSiblingIndex(0); });
    Piece content = Column({
                               EmptyPanel(page).Hidden().Keep(page.init),
                               Column().Named("List").Spacing(space::List).Keep(page.container),
                           })
                        .Padding({space::List, space::Tiny, space::List, dimen::NavBar + space::List});
    HeadedSheet(header, RestingSheet(dimen::Header, content)).Into(object);
}
