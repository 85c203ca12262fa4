#pragma once

#include "engine/paint/renderer.h"
#include "engine/window/viewport.h"

#include <QBackingStore>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>

namespace engine {

class KeyHandler;

/// Shows a scene on the desktop, runs its frames and feeds it the user's input.
class Window final : private QWindow {
public:
    /// Logged under "tavrin.window", for whoever times the start, once the first frame is on the screen.
    static constexpr auto FirstFrameNote = "The first frame is painted.";

    /// `size` is in the desktop's points, and shrinks to fit the screen.
    Window(Scene& scene, const QString& title, QSize size);
    ~Window() override;

    /// Until the window is closed, or the process is told to end; then tells the scene to quit.
    void Run();

private:
    bool event(QEvent* event) override;

    Viewport _Viewport() const;
    void _Frame();
    void _FollowScene();
    void _Present(bool everything);

    void _Mouse(const QMouseEvent& event);
    void _Wheel(const QWheelEvent& event);
    void _Key(const QKeyEvent& event);
    void _Answer(QInputMethodQueryEvent& event) const;

    Scene& _scene;
    Renderer _renderer;
    QBackingStore _store{this};
    QTimer _timer;
    std::chrono::steady_clock::time_point _nextFrame;
    const KeyHandler* _typist = nullptr; ///< the focus that the input method knows of; only compared
    double _pixelRatio = 0;
    bool _isCursorVisible = true;
    bool _isFullScreen = false;
};

} // namespace engine
