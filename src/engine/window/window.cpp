/*
 * Runs the scene from a single-shot timer: `_Frame` steps it, applies what it asks of the window
 * and sets the timer for the next frame. Painting comes back through the scene's `present`
 * callback, or from an expose or resize, and `_Present` brings the damaged part to the screen
 * through the backing store. Three units meet here: canvas units, the window's points and device
 * pixels. Signals only raise a flag, which the next frame reads.
 */
#include "engine/window/window.h"

#include "engine/scene/scene.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>

#include <atomic>
#include <csignal>

namespace engine {

namespace {

constexpr QSize RoomForFrame(16, 64);
constexpr QSize SmallestSize(120, 240);
constexpr int DefaultFrameRate = 60;
constexpr std::chrono::milliseconds LongestWaitToShow(500);

Q_LOGGING_CATEGORY(WindowLog, "tavrin.window", QtWarningMsg)

std::atomic<bool> isToldToEnd = false;

/// The first signal asks; a second one ends the process as usual.
void OnEndSignal(int signal) {
    // A signal handler may not call into Qt, so quitting is left to `_Frame`.
    isToldToEnd = true;
    std::signal(signal, SIG_DFL);
}

/// Each rectangle grown to whole steps of the other grid.
QRegion Scaled(const QRegion& region, double factor) {
    QRegion scaled;
    // At a factor of 1 / 1.5, pixels 1 to 4 become points 0.67 to 2.67 and grow to 0 to 3, so no
    // damaged pixel is left out.
    for (const QRect& rect : region)
        scaled += QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
    return scaled;
}

/// Shares the pixels of a part of `image`, at a pixel ratio of 1.
QImage ViewOf(QImage& image, const QRect& part) {
    // The view owns no pixels, so `image` must outlive it. It keeps the whole image's bytes per
    // line, which step from row to row past what lies outside the part.
    uchar* first = image.scanLine(part.y()) + part.x() * image.depth() / 8;
    return {first, part.width(), part.height(), image.bytesPerLine(), image.format()};
}

} // namespace

Window::Window(Scene& scene, const QString& title, QSize size) : _scene(scene) {
    const QRect desktop = screen()->availableGeometry();
    const QSize room = (desktop.size() - RoomForFrame).expandedTo(SmallestSize);
    QRect place({}, WindowSize(scene.canvas().rect.size(), size, room));
    place.moveCenter(desktop.center());
    setGeometry(place);
    // A window that came out smaller than `SmallestSize` takes its own size as the minimum, or the
    // limit would contradict the geometry just set.
    setMinimumSize(SmallestSize.boundedTo(place.size()));
    setTitle(title);

    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { _Frame(); });
    _scene.device.profile.screen = _Viewport().pixels().size();
    _scene.display.present = [this] { _Present(false); };
}

Window::~Window() {
    // The callback captures this window, and the scene can outlive it.
    _scene.display.present = nullptr;
}

void Window::Run() {
    std::signal(SIGINT, OnEndSignal);
    std::signal(SIGTERM, OnEndSignal);
    // The frames begin when the window shows: an app that paints its first before it loads must really have done so.
    _timer.start(LongestWaitToShow);
    // The first expose runs `_Frame`, which restarts the timer. If none comes, the timer begins
    // the frames after half a second.
    setVisible(true);
    QGuiApplication::exec();
    _timer.stop();
    _scene.Quit();
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Resize:
        // Until something has been painted, an expose steps the scene first, so that there is a
        // frame to show.
        if (isExposed() && _renderer.paintedFrames() == 0)
            _Frame();
        _scene.UpdateLayout();
        _Present(true);
        break;
    case QEvent::Close:
        // Returning here keeps the event from `QWindow`, which would close the window.
        if (_scene.mayClose && !_scene.mayClose()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn: _scene.SetFocused(true); break;
    case QEvent::FocusOut:
        // The release of a held button or key may go to another window, so what is under way is
        // cancelled rather than left waiting.
        _scene.input.Cancel();
        _scene.SetFocused(false);
        break;
    // Touches are left to Qt, which hands over the first finger as the mouse.
    case QEvent::TouchCancel: _scene.input.Cancel(); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: _Mouse(*static_cast<QMouseEvent*>(event)); return true;
    case QEvent::Wheel: _Wheel(*static_cast<QWheelEvent*>(event)); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: _Key(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::InputMethod: {
        const auto& composed = *static_cast<QInputMethodEvent*>(event);
        _scene.input.Compose({composed.commitString(), composed.preeditString()});
        return true;
    }
    case QEvent::InputMethodQuery: _Answer(*static_cast<QInputMethodQueryEvent*>(event)); return true;
    default: break;
    }
    return QWindow::event(event);
}

Viewport Window::_Viewport() const {
    return {_scene.canvas().rect.size(), size(), devicePixelRatio()};
}

void Window::_Frame() {
    using namespace std::chrono;
    // Queued, so that this frame still runs to its end before the event loop stops.
    if (isToldToEnd)
        QMetaObject::invokeMethod(qGuiApp, &QGuiApplication::quit, Qt::QueuedConnection);

    platform::DeviceProfile& profile = _scene.device.profile;
    profile.isKeyboardVisible = QGuiApplication::inputMethod()->isVisible();
    const QSize pixels = _Viewport().pixels().size();
    // The exchange must run in any case to store the new size; `||` could skip it when a paint is
    // already due.
    _scene.display.needsPaint |= std::exchange(profile.screen, pixels) != pixels;
    _scene.Step();
    // After the step, so that what the scene asked for in this frame takes effect with it.
    _FollowScene();

    // Counted from when this frame was due, so that the timer's whole milliseconds even out.
    const int rate = _scene.display.targetFrameRate > 0 ? _scene.display.targetFrameRate : DefaultFrameRate;
    const auto now = steady_clock::now();
    // A frame that overran its time is followed at once, and the lost ones are not caught up. The
    // first frame finds `_nextFrame` far in the past and so takes the same way.
    _nextFrame = std::max(_nextFrame + nanoseconds(1s) / rate, now);
    _timer.start(round<milliseconds>(_nextFrame - now));
}

void Window::_FollowScene() {
    const Display& display = _scene.display;
    if (std::exchange(_isCursorVisible, display.isCursorVisible) != display.isCursorVisible)
        setCursor(_isCursorVisible ? Qt::ArrowCursor : Qt::BlankCursor);
    if (const bool wanted = display.fullScreenResolution.isValid(); std::exchange(_isFullScreen, wanted) != wanted)
        setWindowState(wanted ? Qt::WindowFullScreen : Qt::WindowNoState);

    const KeyHandler* typist = _scene.input.focus().get();
    if (std::exchange(_typist, typist) != typist) {
        QInputMethod& method = *QGuiApplication::inputMethod();
        // Text half composed for the old focus is dropped before the input method asks about the
        // new one.
        method.reset();
        method.update(Qt::ImQueryAll);
        method.setVisible(typist != nullptr);
    }
}

void Window::_Present(bool everything) {
    if (!isExposed())
        return;
    const double ratio = devicePixelRatio();
    const QRect viewport = _Viewport().pixels();
    // The ratio can change while the size in points stays the same, as on a move to another
    // screen. Either change makes the stored pixels useless, so everything is painted.
    const bool hasNewRatio = std::exchange(_pixelRatio, ratio) != ratio;
    if (hasNewRatio || _store.size() != size()) {
        _store.resize(size());
        everything = true;
    }
    // The renderer counts from the canvas's corner; from here on the damage counts from the
    // window's.
    const QRegion damage = _renderer.Prepare(_scene, viewport.size()).translated(viewport.topLeft());
    const QRegion points = everything ? QRect({}, size()) : Scaled(damage, 1 / ratio);
    if (points.isEmpty())
        return;

    _store.beginPaint(points);
    if (auto* surface = dynamic_cast<QImage*>(_store.paintDevice()); surface && surface->rect().intersects(viewport)) {
        // Worked back from the points, not taken from the damage: whole points can cover more
        // pixels than were damaged, and all of them are flushed.
        const QRegion pixels = Scaled(points, ratio);
        QImage whole = ViewOf(*surface, surface->rect());
        // The canvas leaves these pixels uncovered, so they are filled here.
        for (const QRect& bar : pixels - viewport)
            QPainter(&whole).fillRect(bar, Qt::black);
        QImage canvas = ViewOf(*surface, viewport & surface->rect());
        _renderer.Paint(canvas, (pixels & viewport).translated(-viewport.topLeft()));
    }
    _store.endPaint();
    _store.flush(points);
    if (_renderer.paintedFrames() == 1)
        qCInfo(WindowLog) << FirstFrameNote;

    // The text cursor may have moved with this frame, and the input method places its own window
    // by it.
    if (_typist)
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

} // namespace engine
