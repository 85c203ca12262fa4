/*
 * Builds the check and radio marks, and toggles them. The empty outline stays in place, and the
 * marked part over it is shown by a switch on the mark itself, which `ToggleController` finds and
 * flips.
 */
#include "widgets/marks.h"

#include "widgets/clips.h"

namespace {

constexpr float Side = 38;
constexpr float Stroke = 3.5f;
constexpr float DotSide = 20;

Piece Mark(const QString& name, Corners radius, Piece marked) {
    return Stack({Piece("Empty").Outline(color::Faint, radius, Stroke), std::move(marked)})
        .Named(name)
        .Square(Side)
        .Do([](SceneObject& mark) {
            // The marked part fades in whole, while its own first child, the icon or dot, grows
            // from nothing. Whatever is passed as `marked` must therefore have a child.
            SceneObject& shown = mark.child(1);
            AddSwitch(mark, {FadeIn(shown, motion::Snap), Scale(shown.child(0), Ramp())});
        });
}

} // namespace

Piece CheckMark() {
    constexpr float radius = 8;
    return Mark("CheckMark", radius,
                Stack({Icon("check", color::Paper, Side - Stroke).Centred()}).Fill(color::Red, radius));
}

Piece RadioMark() {
    return Mark("RadioMark", corner::Round,
                Stack({Piece("Dot").Square(DotSide).Fill(color::Red, corner::Round).Centred()})
                    .Outline(color::Red, corner::Round, Stroke));
}

void ToggleController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void ToggleController::ForceRun() {
    // Searched for among the children, so the controller can sit on a row that holds the mark.
    ProceduralAnimator& animator = *object().GetInChildren<ProceduralAnimator>();
    animator.AnimatedToggle();
    // Comes after the toggle, so that listeners get the new state.
    OnToggle.Invoke(animator.state);
}
