/*
 * Fits the canvas into a window with its shape kept, and maps the window's points to canvas units.
 */
#include "engine/window/viewport.h"

namespace engine {

Viewport::Viewport(Vector2 canvas, QSize window, double pixelRatio) : _canvasHeight(canvas.y) {
    const QSize room = (window * pixelRatio).expandedTo({1, 1});
    const QSize size = QSizeF(canvas.x, canvas.y).scaled(room, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    _pixels = {QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size};

    const double unitsPerPixel = canvas.x / double(size.width());
    // The last call applies first: points become pixels, the bars come off, and pixels become
    // units. A canvas of 750 by 1500 in a window of 1000 by 1000 at ratio 1 is 500 pixels wide
    // with bars of 250, so x 750 maps to (750 - 250) * 1.5 = 750.
    _toCanvas.scale(unitsPerPixel, unitsPerPixel).translate(-_pixels.x(), -_pixels.y()).scale(pixelRatio, pixelRatio);
}

Vector2 Viewport::ToCanvas(QPointF point) const {
    const QPointF fromTop = _toCanvas.map(point);
    return {float(fromTop.x()), _canvasHeight - float(fromTop.y())};
}

QSize WindowSize(Vector2 canvas, QSize wanted, QSize room) {
    const QSize bounded = wanted.boundedTo(room);
    if (bounded == wanted)
        return wanted;
    // The height follows a whole width, or rounding would leave a bar one pixel thick.
    const int width = int(QSizeF(canvas.x, canvas.y).scaled(bounded, Qt::KeepAspectRatio).width());
    return {width, qRound(float(width) * canvas.y / canvas.x)};
}

} // namespace engine
