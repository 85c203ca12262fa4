/*
 * Builds the coin pop-up and the single clip that moves it. One group holds the coin, its sparks
 * and the caption, so fading and sliding the group carries them all. The tracks share one clock in
 * seconds and are gathered in a list, which goes to `AddClip` under the name that `CoinController`
 * plays.
 */
#include "screens/rewards/coin_controller.h"
#include "widgets/widgets.h"

#include <numbers>

namespace {

constexpr float CoinSide = 300;
constexpr float Rim = 22;
constexpr int Sparks = 8;
constexpr float SparkSide = 64;
constexpr float SparkReach = 240;
constexpr float Drop = 160;

// The moments of the clip, in seconds.
constexpr float Landed = 0.7f;
constexpr float Leaving = 2.2f;
constexpr float Gone = 2.5f;

/// Two turns about the upright axis.
Track Spin(SceneObject& coin) {
    // The width follows |cos(angle)|, so from 0 to 4π the coin is edge-on four times; without the
    // absolute value the logo would mirror at each half turn.
    return {{{0, 0}, {Landed, 4 * std::numbers::pi_v<float>, Ease::Out}},
            [target = Ref<SceneObject>(coin)](float angle) { target->rect.scale = {std::abs(std::cos(angle)), 1}; }};
}

Track Burst(SceneObject& spark, int index) {
    // The half step keeps the sparks off the axes: index 0 points to 22.5 degrees, index 1 to
    // 67.5, and so on by 45.
    const float angle = 2 * std::numbers::pi_v<float> * (float(index) + 0.5f) / Sparks;
    const Vector2 end = Vector2{std::cos(angle), std::sin(angle)} * SparkReach;
    return {{{Landed / 2, 0}, {Landed + motion::Overlay, 1, Ease::Overshoot}},
            [target = Ref<SceneObject>(spark), end](float share) { target->rect.shift = end * share; }};
}

} // namespace

void BuildCoin(SceneObject& object) {
    auto& coin = object.Add<CoinController>();
    SceneObject& toss = Stack().Named("Toss").Square(CoinSide).Centred().Into(object);
    std::vector<Track> tracks{
        Fade(toss, {{0, 0}, {motion::Switch, 1}, {Leaving, 1}, {Gone, 0}}),
        SlideY(toss, {{0, -Drop}, {Landed, 0, Ease::Overshoot}, {Leaving, 0}, {Gone, Drop, Ease::In}}),
    };
    for (int i = 0; i < Sparks; ++i) {
        SceneObject& spark = Emoji("⭐", SparkSide).Centred().Into(toss);
        tracks.push_back(Burst(spark, i));
        tracks.push_back(Activate(spark, {{Landed / 2, 0}, {Landed, 1}}));
    }
    tracks.push_back(Spin(Stack({LogoDisc(CoinSide - 2 * Rim).Centred().Keep(coin.image)})
                              .Fill(color::Gold, corner::Round)
                              .Shadow()
                              .Into(toss)));
    Row({Label("Yıldızların arttı!", style::Button.In(color::Paper))})
        .Padding(space::Text, space::Small)
        .Fill(color::Ink, corner::Round)
        .Dock(Align::Centre, Align::End, {.bottom = -space::Text})
        .Into(toss);
    AddClip(object, CoinController::Clip, std::move(tracks));
    // `Enable` returns at once on an active object, so the coin has to start inactive.
    object.SetActive(false);
}
