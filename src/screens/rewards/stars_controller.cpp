/*
 * Rains stars over the screen: the shower fills itself with a random number of them, and each star
 * falls once with its own size, tilt and speed.
 */
#include "screens/rewards/stars_controller.h"

#include "widgets/widgets.h"

namespace {

/// How far beyond each side of the screen stars still fall.
constexpr float Overhang = 200;

float Between(float least, float most) {
    return RandomVariableGenerator::GetFloat(least, most, true);
}

} // namespace

Routine StarsController::_Run() {
    const QStringList stars(RandomVariableGenerator::GetInt(50, 100, true), QString());
    SceneController::Populate("Prefabs/999Misc/Star", stars, object(), true, "Star");
    // Each star destroys itself after its fall, so an empty parent means that all have landed.
    co_await Until([this] { return object().childCount() == 0; });
    object().Destroy();
}

Routine StarController::_Run() {
    const Vector2 canvas = CanvasSize();
    const float side = Between(50, 200);
    // The offset grows with the star's size, so even a large one starts above the screen: a side
    // of 50 gives a top between 150 and 250.
    const float top = side + Between(100, 200);
    rect().sizeDelta = {side, side};
    rect().anchoredPosition = {Between(-Overhang, canvas.x + Overhang), top};
    rect().rotation = Turned(Between(-180, 180));
    object().Get<Image>()->color = White.WithAlpha(Between(0.25f, 0.5f));
    co_await Seconds(Between(0.25f, 0.5f));

    const QQuaternion turn = Turned(RandomVariableGenerator::GetBool() ? 1 : -1);
    co_await LerperController::Lerp(Between(1, 2.5f), top, -canvas.y - Between(100, 200), [this, turn](float y) {
        SetAnchoredY(rect(), y);
        rect().rotation = rect().rotation() * turn;
    });
    object().Destroy();
}
