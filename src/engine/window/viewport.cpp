#include "engine/window/viewport.h"

namespace engine {

Viewport::Viewport(Vector2 canvas, QSize window, double pixelRatio) : _canvasHeight(canvas.y) {
    const QSize room = (window * pixelRatio).expandedTo({1, 1});
    const QSize size = QSizeF(canvas.x, canvas.y).scaled(room, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    _pixels = {QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size};

    const double unitsPerPixel = canvas.x / double(size.width());
    _toCanvas.scale(unitsPerPixel, unitsPerPixel).translate(-_pixels.x(), -_pixels.y()).scale(pixelRatio, pixelRatio);
}

Vector2 Viewport::ToCanvas(QPointF point) const {
    const QPointF fromTop = _toCanvas.map(point);
    return {float(fromTop.x()), _canvasHeight - float(fromTop.y())};
}

} // namespace engine
