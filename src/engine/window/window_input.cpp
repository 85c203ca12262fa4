/*
 * Translates Qt's mouse, wheel and key events into the scene's input, and answers the input method
 * for whichever handler has the focus. Positions go through a viewport made for each event, so
 * they follow the window's present size and pixel ratio.
 */
#include "engine/scene/scene.h"
#include "engine/window/window.h"

namespace engine {

namespace {

constexpr double UnitsPerNotch = 180;

} // namespace

void Window::_Mouse(const QMouseEvent& event) {
    Input& input = _scene.input;
    const Vector2 position = _Viewport().ToCanvas(event.position());
    const bool isPress = event.type() == QEvent::MouseButtonPress;
    switch (event.button()) {
    case Qt::NoButton: input.Move(position); break;
    case Qt::LeftButton: isPress ? input.Press(position) : input.Release(position); break;
    case Qt::BackButton: isPress ? input.KeyDown({Input::BackKey}) : input.KeyUp(Input::BackKey); break;
    default: break;
    }
}

void Window::_Wheel(const QWheelEvent& event) {
    const Viewport viewport = _Viewport();
    // Without a distance in pixels, the wheel's angle counts: one notch of 120 gives 180 units.
    // Otherwise the content keeps up with the fingers: 10 points at 1.5 units each give 15.
    const QPointF units = event.pixelDelta().isNull()
                              ? QPointF(event.angleDelta()) * UnitsPerNotch / QWheelEvent::DefaultDeltasPerStep
                              : QPointF(event.pixelDelta()) * viewport.unitsPerPoint();
    _scene.input.Wheel(viewport.ToCanvas(event.position()), {float(units.x()), float(units.y())});
}

void Window::_Key(const QKeyEvent& event) {
    const Qt::Key key = event.key() == Qt::Key_Back ? Input::BackKey : Qt::Key(event.key());
    // Repeated presses go through, marked as such, but repeated releases are dropped, so a held
    // key counts as down until it is really let go.
    if (event.type() == QEvent::KeyPress)
        _scene.input.KeyDown({key, event.modifiers(), event.text(), event.isAutoRepeat()});
    else if (!event.isAutoRepeat())
        _scene.input.KeyUp(key);
}

void Window::_Answer(QInputMethodQueryEvent& event) const {
    const Ref<KeyHandler>& focus = _scene.input.focus();
    // Answered even without a focus, so that the input method learns that there is nothing to type
    // into.
    event.setValue(Qt::ImEnabled, bool(focus));
    if (!focus)
        return;
    for (const auto query :
         {Qt::ImHints, Qt::ImCursorPosition, Qt::ImAnchorPosition, Qt::ImSurroundingText, Qt::ImCurrentSelection})
        if (event.queries() & query)
            event.setValue(query, focus->Query(query));
    // The handler answers in canvas units from the top left, but the input method expects the
    // window's points.
    if (event.queries() & Qt::ImCursorRectangle)
        event.setValue(Qt::ImCursorRectangle, _Viewport().ToWindow(focus->Query(Qt::ImCursorRectangle).toRectF()));
}

} // namespace engine
