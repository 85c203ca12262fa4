#pragma once

#include "widgets/theme.h"

/// Makes the scroll view on its object a bottom sheet. For each step of a drag it decides whether the finger resizes
/// the sheet, slides it towards dismissal or scrolls the content; on release the sheet snaps.
/// The object hangs from the bottom of the canvas. Heights are fractions of the canvas's.
class ScrollRectInterceptor final : public Component, public DragHandler {
public:
    /// Where the sheet rests. In each case the top inset lowers `maxHeight`.
    enum class Sizing {
        LaidOut,    ///< at the top that its template gives it
        Fixed,      ///< at `maxHeight`, so that it never resizes
        FullScreen, ///< at `minHeight`, and it rises to the top of the screen
    };
    static constexpr float DefaultMinHeight = 0.75f;

    Callback OnWelcomed;
    Callback OnDismissed;
    /// Makes it a tag changer: given -1 for a swipe to the right and 1 for one to the left, it says whether it took it.
    std::function<bool(int step)> changeTag;

    bool debug = false;
    /// Every `Reset` hides the sheet, or collapses it.
    bool startSnapped = false;
    bool isDismissible = false;
    /// Dismissed, it collapses to a strip; and so it does on the back key while it is open.
    bool isFakeDismissible = false;
    Sizing sizing = Sizing::LaidOut;
    float maxHeight = 1;
    float minHeight = DefaultMinHeight;
    /// Whether the last release dismissed it.
    bool isDismissed = false;

    /// Works out the heights, from the template's values. The first enable does so by itself.
    void Reset();
    /// Opens the sheet at its resting height, with its content at the top.
    void Run();
    void ForceRun();
    /// Collapses it to its strip.
    void BasketSpecial();
    /// Takes back the back-key entry of an open collapsible sheet.
    void ReleaseBackButton();
    /// Ends the gesture as a dismissal.
    void ForceOnEndDrag(const PointerEvent& event) { _EndGesture(event, true); }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    struct Pose {
        float top;
        float position;
    };

    void OnEnable() override;
    void OnDisable() override;

    ScrollView& _scrollRect() const { return *object().Get<ScrollView>(); }
    float _top() const { return rect().anchorMax().y; }
    float _position() const { return rect().anchoredPosition().y; }
    float _height() const;
    bool _isMaxHeight() const;
    bool _isMinScroll() const;
    Pose _RestingPose(bool dismissed) const;
    void _Place(Pose pose);

    bool _SwipesTag(Vector2 delta) const;
    void _Move(float distance);
    void _EndGesture(const PointerEvent& event, bool forceDismiss);
    void _Settle(bool dismissed, Pose pose, bool scrollsToTop);
    void _Trace(const char* line) const;

    std::optional<float> _laidOutTop;
    float _minHeight = 0;
    float _maxHeight = 0;
    bool _ignored = false;      ///< the rest of this gesture has no effect
    bool _isTagChanged = false; ///< only this gesture's release still has one
    bool _state = false;        ///< the scroll view has been given this gesture
    RoutineHandle _coroutine;
    Pose _destination{};
    QString _backButtonCode;
};
