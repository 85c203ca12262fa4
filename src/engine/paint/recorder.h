#pragma once

#include "engine/paint/display_list.h"
#include "engine/paint/painter.h"
#include "engine/paint/picture_loader.h"
#include "engine/paint/pixel_grid.h"
#include "engine/window/display.h"

namespace engine {

class SceneObject;

/// Turns one frame of a scene into the steps that paint it.
class Recorder final : private Painter {
public:
    static DisplayList Record(const SceneObject& canvas, const std::vector<FrameLabel>& labels, QSize screen,
                              PieceCache& cache, PictureLoader& pictures);

private:
    /// What an object hands down to its children.
    struct State {
        QTransform toScreen;
        QRect clip;
        float opacity = 1;
    };

    Recorder(QSize screen, double scale, PieceCache& cache, PictureLoader& pictures);

    void MultiplyOpacity(float opacity) override;
    void Clip(const QRectF& box, Corners radius, Insets softness, bool isEased) override;
    void Within(const QRectF& box, const std::function<void()>& paint) override;
    bool IsVisible(const QRectF& box) const override;
    void Fill(const QRectF& box, Corners radius, Color color) override;
    void Outline(const QRectF& box, Corners radius, float width, Color color) override;
    void Shadow(const QRectF& box, Corners radius, float reach, float opacity) override;
    void Draw(const Sprite& sprite, const QRectF& box, Fit fit, Corners radius, Color tint) override;
    void Draw(const QImage& texture, const QRectF& box, Fit fit, Color tint) override;
    void Draw(const std::shared_ptr<const Drawing>& drawing, QPointF origin, Color ink) override;

    void _Visit(const SceneObject& object);
    void _VisitChildren(const SceneObject& object);
    void _Label(const FrameLabel& label);
    /// Calls `paint`, then undoes what it set.
    template <class Paint>
    void _Scoped(Paint paint);

    /// Neither turned nor scaled, so that pieces can be copied pixel for pixel.
    bool _IsPlain() const;
    bool _IsTurned() const;
    /// The pixels a unit at which pieces are made. It moves in large steps, so that they outlast an animation.
    double _Detail() const;
    QRectF _OnScreen(const QRectF& box) const { return _state.toScreen.mapRect(box); }
    /// In widths or heights of the screen.
    double _DistanceFromScreen(const QRectF& box) const;

    void _Add(PaintOp op, float opacity);
    void _AddFill(const QRect& rect, Color color);
    void _AddCorners(const RoundedRect& shape, int width, Color color);
    void _AddShape(const QPainterPath& path, Color color);
    void _AddImage(const QImage& image, const QRectF& box, float opacity);
    void _ClipTo(const RoundedRect& shape);
    void _Mask(const QRect& area, QPoint maskOrigin, const std::function<QImage()>& mask);

    const QRect _screen;
    const double _scale; ///< pixels a canvas unit
    PieceCache& _cache;
    PictureLoader& _pictures;
    State _state;
    std::vector<PaintOp> _ops;
    std::vector<PaintOp> _openMasks;
};

} // namespace engine
