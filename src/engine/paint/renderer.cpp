/*
 * Records a frame, compares it with the last one to find what changed, and paints the kept frame
 * into the region it is handed.
 */
#include "engine/paint/renderer.h"

#include "engine/paint/recorder.h"
#include "engine/scene/scene.h"

namespace engine {

QRegion Renderer::Prepare(Scene& scene, QSize pixels) {
    if (pixels.isEmpty())
        return {};
    _pictures.BeginFrame();
    DisplayList frame = Recorder::Record(scene.canvas(), scene.display.labels, pixels, _cache, _pictures);
    _pictures.EndFrame();
    _cache.EndFrame();
    if (isLoading())
        scene.display.needsPaint = true;

    // Compared before _frame is replaced. At a new size the whole surface is out of date.
    const QRegion damage = pixels == _pixels ? frame.DifferenceFrom(_frame) : QRect({}, pixels);
    _frame = std::move(frame);
    _pixels = pixels;
    return damage;
}

void Renderer::Paint(QImage& surface, const QRegion& region) {
    if (region.isEmpty())
        return;
    _frame.Paint(surface, region);
    ++_paintedFrames;
}

} // namespace engine
