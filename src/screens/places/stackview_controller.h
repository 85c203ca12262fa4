#pragma once

#include "widgets/scroll_rect_interceptor.h"

/// Makes a picker recede while another lies over it. Its first child moves and shrinks.
class StackviewController final : public Component {
public:
    float moveCoefficient = 0; ///< how far it rises, in canvas units
    float sizeCoefficient = 1;
    QString path;
    Ref<CanvasGroup> veil; ///< darkens it as it recedes

    /// The close button.
    void Run();
    void ForceRun();

    void OnPush();
    void OnPop();

private:
    void OnCreated() override;

    ScrollRectInterceptor& _scrollRectInterceptor() const { return *object().GetInChildren<ScrollRectInterceptor>(); }
    bool _isOnTop() const;
    void _SetState(bool isReceded);
    Routine _OnPush();
    Routine _Move(float from, float to);

    bool _state = false; ///< receded
};
