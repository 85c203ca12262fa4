/*
 * Builds small decorative pieces out of the primitives of `Piece`, and gives the spinner and the
 * shine their looping animations. Nothing exists until a piece is put into a scene, so the loops
 * are attached in `Do` steps, which receive the finished object. `ShineLoop` then switches an
 * existing shine on and off.
 */
#include "widgets/ornaments.h"

#include "widgets/clips.h"

namespace {

constexpr float WordmarkSize = 124;
constexpr float EmptyEmojiSide = 140;
constexpr float BandWidth = 260;
// The band is 260 wide and centred, so at 520 its near edge is 390 from the middle: it starts and
// ends out of sight on a parent up to 780 wide.
constexpr float SweepReach = 520;
constexpr float SweepSeconds = 1;
constexpr float TurnSeconds = 0.9f;

} // namespace

Piece Wordmark(Align align) {
    const QString name = QString("tavrin<color=%1>.</color>").arg(color::Red.ToQColor().name());
    return Column(
               {
                   Label(name, style::PageTitle.Sized(WordmarkSize)).Rich().Aligned(align).With<Text>([](Text& text) {
                       text.letterSpacing = -0.04f;
                   }),
                   Label("Mahallenin lezzetleri kapında.", style::Strong).Aligned(align),
               })
        .Named("Wordmark");
}

Piece Spinner(Color color, float side) {
    return Piece("Spinner").Square(side).Do([color](SceneObject& spinner) {
        auto& arc = spinner.Add<Image>();
        arc.sprite = Scene::Current().resources.LoadSprite("Images/Sprites/Spinner");
        arc.color = color;
        // A full turn at constant speed ends where it began, so the loop shows no jump.
        AddLoop(spinner, {Turn(spinner, {{0, 0}, {TurnSeconds, -360, Ease::Linear}})});
    });
}

Piece LogoDisc(float side) {
    return Picture({}, corner::Round).Named("Logo").Square(side);
}

Piece EmptyState(const QString& emoji, const QString& text) {
    return Column({Emoji(emoji, EmptyEmojiSide), Label(text, style::Body.In(color::Gray)).Aligned(Align::Centre)})
        .Named("Empty")
        .Spacing(space::List)
        .Padding(space::Large, space::Large);
}

Piece Shine(Corners radius, Color light) {
    Piece band = Piece("Band").Width(BandWidth).Dock(Align::Centre, Align::Stretch).With<Image>([light](Image& image) {
        image.sprite = Scene::Current().resources.LoadSprite("Images/Sprites/Shine");
        image.fit = Fit::Stretch;
        image.color = light;
    });
    return Stack({band})
        .Named("Shine")
        .Inset({})
        .Clipped(radius)
        .Do([](SceneObject& shine) {
            // One second of sweep and one of waiting make a cycle of two seconds, the time for
            // which `ShineLoop` keeps it active. The band is child 0, which exists by now because
            // steps run after the children are made.
            AddLoop(shine, {SlideX(shine.child(0), {{0, -SweepReach}, {SweepSeconds, SweepReach}})}).wait =
                SweepSeconds;
        })
        .Hidden();
}

// Never returns by itself. It hides the shine first, so a pause of two to four seconds comes
// before the first sweep.
Routine ShineLoop(Ref<SceneObject> shine) {
    while (true) {
        shine->SetActive(false);
        co_await Seconds(RandomVariableGenerator::GetFloat(2, 4, true));
        shine->SetActive(true);
        co_await Constants::WaitFor2Seconds;
    }
}
