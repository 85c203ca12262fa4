/*
 * Walks the scene from the canvas down and turns what its visuals ask for into a flat list of
 * paint steps, in painting order. Record drives it: _Visit lets an object's visuals paint through
 * the Painter methods, then goes on to the children. Those methods share _state, the current
 * transform, clip and opacity, which _Scoped restores afterwards. Drawing steps pass through _Add,
 * which applies opacity and clip; masks go around it, since each opens with one step and closes
 * with another when its scope ends.
 */
#include "engine/paint/recorder.h"

#include "engine/paint/pieces.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/ui/layout_groups.h"
#include "platform/guarded.h"

#include <QFontMetricsF>

#include <cmath>

namespace engine {

namespace {

using Kind = PaintOp::Kind;

constexpr double LookAheadScreens = 1.25;
constexpr int LargestPictureSide = 4096;
constexpr int LargestCornerPiece = 256;
constexpr int LargestRoundedPicture = 256;
constexpr int LongestShadow = 256;
constexpr size_t UsualOps = 256;
constexpr QSize TileSize(2048, 512);

// Alpha is left out here and travels as the step's opacity, so that pieces need not be made anew
// for it.
QRgb Opaque(Color color) {
    return color.ToQColor().rgb();
}

QRectF Centred(QSizeF size, const QRectF& box) {
    return {box.center() - QPointF(size.width(), size.height()) / 2, size};
}

// A picture of 200 by 100 in a box of 100 by 100 becomes 100 by 50 when contained. Covering keeps
// it at 200 by 100, so 50 stick out on the left and on the right.
QRectF Fitted(QSizeF picture, const QRectF& box, Fit fit) {
    if (fit == Fit::Stretch)
        return box;
    const auto mode = fit == Fit::Contain ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    return Centred(picture.scaled(box.size(), mode), box);
}

/// To within the pixel that snapping can add or take.
bool IsSameSize(const QRectF& place, const QImage& image) {
    return std::abs(place.width() - image.width()) <= 1 && std::abs(place.height() - image.height()) <= 1;
}

QRectF WithLookAhead(const QRectF& screen) {
    return Centred(screen.size() * (1 + 2 * LookAheadScreens), screen);
}

/// Needs no transform, so that the hundreds of far rows of a long list cost next to nothing.
bool IsAboveOrBelow(const Box& place, const QRectF& parentBox, const QRectF& area) {
    // Bounds measure y upwards from the parent's bottom, painting downwards from its top. In a
    // parent 600 high, min.y 100 and height 50 give 450 to 500.
    const double bottom = parentBox.height() - place.min.y;
    return bottom < area.top() || bottom - place.size.y > area.bottom();
}

/// What sticks out of its parent is scrolling or sliding. Moved by whole pixels, its parts do not jitter.
QTransform Steadied(const QTransform& toParent, const QRectF& box, const QRectF& parentBox, double scale) {
    if (toParent.type() != QTransform::TxTranslate)
        return toParent;
    // At scale 1.5 an offset of -10.3 is -15.45 pixels, snaps to -15 and comes back as -10. Slack
    // keeps rounding errors from making a child that just fills its parent count as sticking out.
    const auto steadied = [scale](double offset, double length, double room) {
        constexpr double Slack = 0.01;
        return offset < -Slack || offset + length > room + Slack ? Snap(offset * scale) / scale : offset;
    };
    return QTransform::fromTranslate(steadied(toParent.dx(), box.width(), parentBox.width()),
                                     steadied(toParent.dy(), box.height(), parentBox.height()));
}

} // namespace

DisplayList Recorder::Record(const SceneObject& canvas, const std::vector<FrameLabel>& labels, QSize screen,
                             PieceCache& cache, PictureLoader& pictures) {
    Recorder recorder(screen, screen.width() / double(canvas.rect.size().x), cache, pictures);
    recorder._AddFill(recorder._screen, Black);
    recorder._Visit(canvas);
    // Labels are placed in pixels. Clip and opacity are back at their first values by now, as
    // _Visit undoes its changes.
    recorder._state.toScreen.reset();
    for (const FrameLabel& label : labels)
        recorder._Label(label);
    return {std::move(recorder._ops), recorder._screen};
}

Recorder::Recorder(QSize screen, double scale, PieceCache& cache, PictureLoader& pictures)
    : _screen({}, screen), _scale(scale), _cache(cache), _pictures(pictures),
      _state{QTransform::fromScale(scale, scale), _screen} {
    _ops.reserve(UsualOps);
}

template <class Paint>
void Recorder::_Scoped(Paint paint) {
    const State outer = _state;
    const size_t outerMasks = _openMasks.size();
    paint();
    // Masks close innermost first, after everything painted inside them. They are pushed directly,
    // as _Add would drop them once the opacity has reached 0.
    for (; _openMasks.size() > outerMasks; _openMasks.pop_back())
        _ops.push_back(std::move(_openMasks.back()));
    _state = outer;
}

void Recorder::_Visit(const SceneObject& object) {
    // Checked before anything is painted, so one such visual takes out the whole object along with
    // its children.
    for (const Visual* visual : object.visuals())
        if (visual->isLive() && visual->hidesAll())
            return;
    // What the visuals set, such as a clip, stays in force for the children and ends with this
    // scope.
    _Scoped([&] {
        for (const Visual* visual : object.visuals())
            if (visual->isLive())
                platform::Guarded([&] { visual->Paint(*this); });
        if (object.childCount() > 0)
            _VisitChildren(object);
    });
}

void Recorder::_VisitChildren(const SceneObject& object) {
    const QTransform toScreen = _state.toScreen;
    const QRectF ownBox = object.rect.localBox();
    // Children may lie anywhere, but a list's rows keep near their places, and behind an empty clip only the pictures
    // that are about to show matter.
    const bool isList = !object.layoutParts().empty() && object.Get<LayoutGroup>();
    const bool skipsFarChildren = isList || _state.clip.isEmpty();
    const QRectF near = isList ? toScreen.inverted().mapRect(WithLookAhead(_screen)) : QRectF();
    for (int i = 0; i < object.childCount(); ++i) {
        const SceneObject& child = object.child(i);
        if (!child.activeSelf() || (isList && IsAboveOrBelow(child.rect.bounds(), ownBox, near)))
            continue;
        const QRectF box = child.rect.localBox();
        _state.toScreen = Steadied(child.rect.toParent(), box, ownBox, _scale) * toScreen;
        if (!skipsFarChildren || _DistanceFromScreen(box) <= LookAheadScreens)
            _Visit(child);
    }
}

void Recorder::_Label(const FrameLabel& label) {
    const QFont font = Font().ToQFont(std::max(label.pixelSize, 1));
    QPainterPath path;
    // The baseline lies half a capital's height below the middle of the box, which centres
    // capitals on it.
    path.addText(label.box.left(), label.box.center().y() + QFontMetricsF(font).capHeight() / 2, font, label.text);
    _AddShape(path.translated(1, 1), Black);
    _AddShape(path, White);
}

void Recorder::MultiplyOpacity(float opacity) {
    _state.opacity *= std::clamp(opacity, 0.0f, 1.0f);
}

void Recorder::Clip(const QRectF& box, Corners radius, Insets softness, bool isEased) {
    const QRect rect = Snap(_OnScreen(box));
    // A turned box cannot be followed by a pixel rectangle, so its bounding box is the whole clip,
    // without rounding or softness.
    if (_IsTurned())
        return _ClipTo({rect, {}, 0});
    const double scale = std::abs(_state.toScreen.m11());
    // Goes before the fades, as _Mask leaves out whatever lies outside the clip set here.
    _ClipTo({rect, radius, scale});

    const auto fade = [&](Qt::Edge edge, const QRect& strip) {
        _Mask(strip, strip.topLeft(), [&] { return pieces::Fade(_cache, strip.size(), edge, isEased); });
    };
    const int right = Snap(softness.right * scale);
    const int bottom = Snap(softness.bottom * scale);
    fade(Qt::LeftEdge, {rect.x(), rect.y(), Snap(softness.left * scale), rect.height()});
    fade(Qt::TopEdge, {rect.x(), rect.y(), rect.width(), Snap(softness.top * scale)});
    fade(Qt::RightEdge, {rect.x() + rect.width() - right, rect.y(), right, rect.height()});
    fade(Qt::BottomEdge, {rect.x(), rect.y() + rect.height() - bottom, rect.width(), bottom});
}

void Recorder::Within(const QRectF& box, const std::function<void()>& paint) {
    _Scoped([&] {
        Clip(box, {}, {}, false);
        paint();
    });
}

bool Recorder::IsVisible(const QRectF& box) const {
    return _state.opacity > 0 && !_state.clip.isEmpty() && !box.isEmpty() && _OnScreen(box).intersects(_state.clip);
}

void Recorder::Fill(const QRectF& box, Corners radius, Color color) {
    if (!IsVisible(box))
        return;
    const RoundedRect shape(Snap(_OnScreen(box)), radius, _scale);
    if (radius == Corners() && !_IsTurned())
        return _AddFill(shape.box, color);
    if (!_IsPlain() || std::max(shape.top, shape.bottom) > LargestCornerPiece)
        return _AddShape(RoundedPath(box, radius), color);

    const auto [rect, top, bottom] = shape;
    // On 100 by 40 pixels with radii 8 and 4 the bands cover rows 0 to 8 from x 8 to 92, rows 8 to
    // 36 in full, and rows 36 to 40 from x 4 to 96. They must not overlap, or a translucent colour
    // would show twice.
    _AddFill(rect.adjusted(top, 0, -top, top - rect.height()), color);
    _AddFill(rect.adjusted(0, top, 0, -bottom), color);
    _AddFill(rect.adjusted(bottom, rect.height() - bottom, -bottom, 0), color);
    _AddCorners(shape, LargestCornerPiece, color);
}

void Recorder::Outline(const QRectF& box, Corners radius, float width, Color color) {
    if (!IsVisible(box))
        return;
    const RoundedRect shape(Snap(_OnScreen(box)), radius, _scale);
    const auto [rect, top, bottom] = shape;
    const int line = std::max(Snap(width * _scale), 1);
    // Corner pieces must be at least as large as the line is thick. Square corners, with radius 0,
    // therefore always take this way.
    if (!_IsPlain() || std::max(top, bottom) > LargestCornerPiece || std::min(top, bottom) < line) {
        // Mapping the snapped box back to units makes the path land on whole pixels too.
        const QRectF outer = _IsPlain() ? _state.toScreen.inverted().mapRect(QRectF(rect)) : box;
        const float inset = _IsPlain() ? float(line / _scale) : width;
        // QPainterPath fills by the odd-even rule unless told otherwise, so the second outline
        // cuts a hole. If the line leaves no inside, that outline is empty and the whole shape is
        // filled.
        QPainterPath path = RoundedPath(outer, radius);
        path.addPath(
            RoundedPath(outer.adjusted(inset, inset, -inset, -inset), {radius.top - inset, radius.bottom - inset}));
        return _AddShape(path, color);
    }

    _AddFill(rect.adjusted(top, 0, -top, line - rect.height()), color);
    _AddFill(rect.adjusted(bottom, rect.height() - line, -bottom, 0), color);
    _AddFill(rect.adjusted(0, top, line - rect.width(), -bottom), color);
    _AddFill(rect.adjusted(rect.width() - line, top, 0, -bottom), color);
    _AddCorners(shape, line, color);
}

void Recorder::Shadow(const QRectF& box, Corners radius, float reach, float opacity) {
    if (box.isEmpty() || !IsVisible(box.adjusted(-reach, -reach, reach, reach)))
        return;
    // The patches are laid out in pixels: the screen's own, or else the object's before it is turned or scaled.
    const QTransform fromPixels =
        _IsPlain() ? QTransform() : QTransform::fromScale(1 / _scale, 1 / _scale) * _state.toScreen;
    const RoundedRect shape(Snap(_IsPlain() ? _OnScreen(box) : QRectF(box.topLeft() * _scale, box.size() * _scale)),
                            radius, _scale);
    const int margin = std::clamp(Snap(reach * _scale), 1, LongestShadow);
    const QImage piece = pieces::Shadow(_cache, shape.box.size(), shape.top, shape.bottom, margin);
    const QRect whole = shape.box.adjusted(-margin, -margin, margin, margin);

    // For a piece 21 long the cuts are 0, 10, 11 and 21, and on a target of 121 they are 0, 10,
    // 111 and 121. The ends thus keep their size and only the single pixel between them stretches.
    const auto cuts = [](int start, int length, int pieceLength) {
        const int half = pieceLength / 2;
        return std::array{start, start + half, start + length - (pieceLength - half - 1), start + length};
    };
    const auto patch = [&](const QRect& rect, int column, int row) {
        const auto xs = cuts(rect.x(), rect.width(), piece.width());
        const auto ys = cuts(rect.y(), rect.height(), piece.height());
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    // The middle one of the nine patches is left out, so no shadow is painted there.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const QRectF target = patch(whole, column, row); row != 1 || column != 1)
                _Add({.kind = Kind::Stretch,
                      .bounds = Around(fromPixels.mapRect(target)),
                      .image = piece,
                      .source = patch(piece.rect(), column, row),
                      .target = target,
                      .transform = fromPixels},
                     opacity);
}

void Recorder::Draw(const Sprite& sprite, const QRectF& box, Fit fit, Corners radius, Color tint) {
    const double distance = _DistanceFromScreen(box);
    if (!sprite || box.isEmpty() || !(distance <= LookAheadScreens))
        return;
    // Some of what a cover cuts off is kept, so that one piece serves while the box changes its shape.
    const QRectF whole = Fitted(sprite.size(), box, fit);
    // A picture of 4000 by 100 covering a box of 100 by 100 is kept to 200 by 100. The request
    // then names the middle 0.05 of its width, from 0.475 to 0.525.
    const QRectF shown = Centred(whole.size().boundedTo(box.size() * 2), box);
    QSizeF size = shown.size() * (sprite.source()->isSlow() ? _scale : _Detail());
    // Together with Snap's rounding, 100 stays 100 while 100.01 becomes 101.
    if (fit != Fit::Contain)
        size += QSizeF(0.48, 0.48); // rounded up, the piece fills the box however its edges are snapped
    const PictureRequest request{
        sprite, Snap(size).boundedTo({LargestPictureSide, LargestPictureSide}),
        Centred({shown.width() / whole.width(), shown.height() / whole.height()}, {0, 0, 1, 1})};
    // Out of sight but near enough: the picture is only fetched ahead, and the distance goes with
    // the request.
    if (!IsVisible(box))
        return _pictures.Prefetch(request, distance);
    const QImage image = pieces::Tinted(_cache, _pictures.Get(request), Opaque(tint));
    if (image.isNull())
        return;

    // Clip can only follow a turned box roughly, so here the picture fills a path instead. A
    // contained picture without rounding has nothing to cut and goes on below.
    if (_IsTurned() && (radius != Corners() || fit == Fit::Cover)) {
        const QPainterPath path = _state.toScreen.map(RoundedPath(shown & box, radius));
        QTransform toScreen = _state.toScreen;
        toScreen.translate(shown.x(), shown.y()).scale(shown.width() / image.width(), shown.height() / image.height());
        return _Add({.kind = Kind::Shape,
                     .bounds = Around(path.boundingRect()),
                     .image = image,
                     .transform = toScreen,
                     .path = path},
                    tint.a);
    }
    // A small picture is mostly corners, so they are cut once. A large one stays opaque, which is quicker to copy.
    const bool isSmall = std::max(image.width(), image.height()) <= LargestRoundedPicture;
    // If both sizes match the image, the box cuts nothing off, and the image's corners are the
    // ones to round.
    if (radius != Corners() && isSmall && _IsPlain() && IsSameSize(_OnScreen(shown), image) &&
        IsSameSize(_OnScreen(shown & box), image)) {
        const RoundedRect shape(image.rect(), radius, _scale);
        return _AddImage(pieces::Rounded(_cache, image, shape.top, shape.bottom), shown, tint.a);
    }
    _Scoped([&] {
        if (fit != Fit::Contain || radius != Corners())
            Clip(shown & box, radius, {}, false);
        _AddImage(image, shown, tint.a);
    });
}

void Recorder::Draw(const QImage& texture, const QRectF& box, Fit fit, Color tint) {
    if (!texture.isNull() && IsVisible(box))
        Within(box, [&] {
            _AddImage(pieces::Tinted(_cache, texture, Opaque(tint)), Fitted(texture.size(), box, fit), tint.a);
        });
}

void Recorder::Draw(const std::shared_ptr<const Drawing>& drawing, QPointF origin, Color ink) {
    const QRectF bounds = drawing->bounds();
    if (ink.a <= 0 || !IsVisible(bounds.translated(origin)))
        return;
    const double detail = _Detail();
    // The tiles start from the drawing's own corner and not from `origin`, so moving it asks for
    // the same pieces. A width of 5000 gives tiles of 2048, 2048 and 904.
    const QRect whole = Around({bounds.topLeft() * detail, bounds.size() * detail});
    // In tiles, so that only what shows of a very long text is ever drawn.
    for (int y = whole.top(); y <= whole.bottom(); y += TileSize.height()) {
        for (int x = whole.left(); x <= whole.right(); x += TileSize.width()) {
            const QRect tile = QRect({x, y}, TileSize) & whole;
            const QRectF box(origin + QPointF(tile.topLeft()) / detail, QSizeF(tile.size()) / detail);
            if (IsVisible(box))
                _AddImage(pieces::Tile(_cache, drawing, tile, detail, Opaque(ink)), box, ink.a);
        }
    }
}

bool Recorder::_IsPlain() const {
    constexpr double Tolerance = 1e-4;
    return !_IsTurned() && std::abs(_state.toScreen.m11() - _scale) < Tolerance &&
           std::abs(_state.toScreen.m22() - _scale) < Tolerance;
}

bool Recorder::_IsTurned() const {
    constexpr double Tolerance = 1e-5;
    // Mirroring alone does not count, which is why Clip takes the size of m11 without its sign.
    return std::abs(_state.toScreen.m12()) > Tolerance || std::abs(_state.toScreen.m21()) > Tolerance;
}

double Recorder::_Detail() const {
    constexpr double SoftestEnlargement = 1.2;
    // The root of the determinant is the mean enlargement: 1.5 doubles the detail, 2.5 gives four
    // times, and anything up to 1.2, shrinking included, keeps the base scale.
    const double enlargement = std::sqrt(std::abs(_state.toScreen.determinant())) / _scale;
    return _scale * (enlargement > 2 * SoftestEnlargement ? 4 : enlargement > SoftestEnlargement ? 2 : 1);
}

double Recorder::_DistanceFromScreen(const QRectF& box) const {
    const QRectF rect = _OnScreen(box);
    return std::max({0.0, -rect.right() / _screen.width(), rect.left() / _screen.width() - 1,
                     -rect.bottom() / _screen.height(), rect.top() / _screen.height() - 1});
}

void Recorder::_Add(PaintOp op, float opacity) {
    op.opacity = std::min(opacity, 1.0f) * _state.opacity;
    // Written as a negation so that an undefined opacity is dropped as well.
    if (op.bounds.isEmpty() || _state.clip.isEmpty() || !(op.opacity > 0))
        return;
    // Only the bounds are cut. The target stays whole, so a cut image does not shift or shrink.
    op.bounds &= _state.clip;
    if (!op.bounds.isEmpty())
        _ops.push_back(std::move(op));
}

void Recorder::_AddFill(const QRect& rect, Color color) {
    _Add({.kind = Kind::Fill, .bounds = rect, .color = Opaque(color)}, color.a);
}

void Recorder::_AddCorners(const RoundedRect& shape, int width, Color color) {
    // Each target is the whole circle and the bounds let one quarter through, so a single disc
    // serves both corners of equal radius.
    for (const auto& [square, circleOrigin] : shape.corners())
        if (!square.isEmpty() && square.intersects(_state.clip))
            _Add({.kind = Kind::Copy,
                  .bounds = square,
                  .image = pieces::Disc(_cache, square.width(), width, Opaque(color)),
                  .target = QRect(circleOrigin, square.size() * 2)},
                 color.a);
}

void Recorder::_AddShape(const QPainterPath& path, Color color) {
    const QPainterPath onScreen = _state.toScreen.map(path);
    _Add({.kind = Kind::Shape, .bounds = Around(onScreen.boundingRect()), .color = Opaque(color), .path = onScreen},
         color.a);
}

void Recorder::_AddImage(const QImage& image, const QRectF& box, float opacity) {
    const QRectF place = _OnScreen(box);
    // Copied unscaled from the snapped corner, since stretching by less than a pixel would blur
    // it.
    if (_IsPlain() && IsSameSize(place, image)) {
        const QRect rect(Snap(place.topLeft()), image.size());
        return _Add({.kind = Kind::Copy, .bounds = rect, .image = image, .target = rect}, opacity);
    }
    _Add({.kind = Kind::Stretch,
          .bounds = Around(place),
          .image = image,
          .source = image.rect(),
          .target = box,
          .transform = _state.toScreen},
         opacity);
}

void Recorder::_ClipTo(const RoundedRect& shape) {
    // Once empty, the clip stays empty for everything below, and _Mask then adds nothing.
    _state.clip = shape.box.isEmpty() || _state.clip.isEmpty() ? QRect() : _state.clip & shape.box;
    for (const RoundedRect::Corner& corner : shape.corners())
        _Mask(corner.square, corner.circleOrigin, [&] { return pieces::Hole(_cache, corner.square.width()); });
}

void Recorder::_Mask(const QRect& area, QPoint maskOrigin, const std::function<QImage()>& mask) {
    if (area.isEmpty() || !area.intersects(_state.clip))
        return;
    const QImage image = mask();
    const QRect place(maskOrigin, image.size());
    const QRect bounds = area & _state.clip & place;
    // Keep and PutBack share the same bounds and stay a pair: this one comes before what is
    // painted under the mask, the other waits in _openMasks until its scope ends.
    _ops.push_back({.kind = Kind::Keep, .bounds = bounds});
    _openMasks.push_back({.kind = Kind::PutBack, .bounds = bounds, .image = image, .target = place});
}

} // namespace engine
