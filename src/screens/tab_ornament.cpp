/*
 * Keeps ornaments still on tabs that nobody sees: a wrapper listens to the navigation bar and
 * switches its first child on or off.
 */
#include "screens/tab_ornament.h"

#include "shell/nav_bar_controller.h"
#include "widgets/ornaments.h"

namespace {

class TabOrnamentController final : public Component {
public:
    explicit TabOrnamentController(int tab) : _tab(tab) {}

private:
    void OnStart() override {
        NavBarController::Instance->OnNavBar.Add(this, &TabOrnamentController::OnNavBar);
        // The callback tells only of later changes, so the state at the start is applied by hand.
        OnNavBar();
    }

    void OnNavBar() { object().child(0).SetActive(NavBarController::Instance->code() == _tab); }

    int _tab;
};

class ShineController final : public Component {
    // Runs at each activation, so the sweep starts anew when its tab is selected.
    void OnEnable() override { StartRoutine(ShineLoop(object().child(0))); }
};

} // namespace

Piece TabOrnament(int tab, Piece ornament) {
    return Stack({ornament.Hidden()}).Named("Ornament").Inset({}).Do([tab](SceneObject& object) {
        object.Add<TabOrnamentController>(tab);
    });
}

Piece TabShine(int tab, Corners radius, Color light) {
    return TabOrnament(tab, Stack({Shine(radius, light)}).With<ShineController>());
}
