#pragma once

#include "widgets/theme.h"

inline constexpr int HomeTab = 0;
inline constexpr int OrdersTab = 1;
inline constexpr int RewardsTab = 2;
inline constexpr int AccountTab = 3;

/// The bar of the four tabs, with its sliding highlight.
class NavBarController final : public Component {
public:
    /// The highlight's place for each tab, from the bar's middle.
    static constexpr std::array<float, 4> Places{-280, -95, 95, 280};

    static inline Ref<NavBarController> Instance;

    /// The tab has changed, or what the pages show may have.
    Callback OnNavBar;

    Ref<SceneObject> main; ///< the highlight
    Ref<SceneObject> sub;  ///< its child, which moves against it and so stands still

    int code() const { return _code; }

    void Run(int code);
    /// Without a registered, verified user the account tab opens the credentials instead.
    void ForceRun(int code);
    void MoveHighlight(float x) const;

private:
    void OnCreated() override { Instance = this; }

    int _code = HomeTab;
    RoutineHandle _coroutine;
};

/// One button of the bar. The `ProceduralAnimator` on its object is on while its tab is the selected one.
class NavBarElementController final : public Component {
public:
    int code = HomeTab;

    void Run() { NavBarController::Instance->Run(code); }
    void OnNavBar();

private:
    void OnStart() override;
};
