/*
 * Turns anchors, pivot and size into a box in the parent, and that box into Qt transforms for
 * painting and hit testing. A place given by the parent's group wins over the anchors, and a
 * fitted width or height wins over the anchored one. Sizes resolve upwards through the parents and
 * end at the root, whose size is its own `sizeDelta`.
 */
#include "engine/ui/rect.h"

#include "engine/scene/scene_object.h"

#include <QMatrix3x3>

namespace engine {

Rect::Rect(SceneObject& object)
    : anchorMin(&object), anchorMax(&object, {1, 1}), sizeDelta(&object), pivot(&object, {0.5f, 0.5f}),
      anchoredPosition(&object), shift(&object), scale(&object, {1, 1}), rotation(&object), _object(object) {}

Vector2 Rect::offsetMin() const {
    return anchoredPosition() - sizeDelta() * pivot();
}

Vector2 Rect::offsetMax() const {
    return offsetMin() + sizeDelta();
}

void Rect::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // This is `offsetMin()` solved for the position, and it needs the `sizeDelta` set just above.
    // Offsets of 10 and -10 give a `sizeDelta` of -20 and, with the pivot at 0.5, a position of 10
    // - 10 = 0.
    anchoredPosition = min + sizeDelta() * pivot();
}

Vector2 Rect::size() const {
    if (_laid.place)
        return _laid.place->size;
    const Vector2 anchored = _AnchoredSize(_ParentSize());
    return {_laid.fittedWidth.value_or(anchored.x), _laid.fittedHeight.value_or(anchored.y)};
}

Box Rect::bounds() const {
    if (_laid.place)
        return *_laid.place;
    const Vector2 anchor = (anchorMin() + (anchorMax() - anchorMin()) * pivot()) * _ParentSize();
    const Vector2 extent = size();
    return {anchor + anchoredPosition() - extent * pivot(), extent};
}

QRectF Rect::localBox() const {
    const Vector2 extent = size();
    return {0, 0, std::max(extent.x, 0.0f), std::max(extent.y, 0.0f)};
}

QTransform Rect::toParent() const {
    const Box box = bounds();
    // Boxes count y from the parent's bottom, Qt from its top: in a parent 100 high, a box 20 high
    // at y 10 has its top at 70.
    const QPointF topLeft(box.min.x + shift().x, _ParentSize().y - box.min.y - box.size.y - shift().y);
    if (scale() == Vector2{1, 1} && rotation().isIdentity())
        return QTransform::fromTranslate(topLeft.x(), topLeft.y());

    const QPointF centre(box.size.x * pivot().x, box.size.y * (1 - pivot().y));
    const QMatrix3x3 turn = rotation().normalized().toRotationMatrix();
    // Qt applies the leftmost factor first: pivot to the origin, scale, turn, then back into
    // place. The off-diagonal terms change sign because y points down here.
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(scale().x, scale().y) *
           QTransform(turn(0, 0), -turn(1, 0), -turn(0, 1), turn(1, 1), 0, 0) *
           QTransform::fromTranslate(topLeft.x() + centre.x(), topLeft.y() + centre.y());
}

QTransform Rect::toCanvas() const {
    return _object.parent() ? toParent() * _object.parent()->rect.toCanvas() : QTransform();
}

Vector2 Rect::_ParentSize() const {
    return _object.parent() ? _object.parent()->rect.size() : sizeDelta();
}

Vector2 Rect::_AnchoredSize(Vector2 parentSize) const {
    return (anchorMax() - anchorMin()) * parentSize + sizeDelta();
}

} // namespace engine
