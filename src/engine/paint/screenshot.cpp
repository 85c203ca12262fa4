/*
 * Lays out the scene and paints it whole into a new image, through one renderer kept between
 * calls.
 */
#include "engine/paint/screenshot.h"

#include "engine/paint/renderer.h"
#include "engine/scene/scene.h"

namespace engine {

QImage Screenshot(Scene& scene) {
    constexpr qsizetype CacheBytes = 32 << 20;
    static Renderer renderer(PictureLoader::Mode::Blocking, CacheBytes);

    scene.UpdateLayout();
    QImage image(scene.device.profile.screen, QImage::Format_RGB32);
    renderer.Prepare(scene, image.size());
    // A new QImage is uninitialised, so the region from Prepare would not be enough.
    renderer.Paint(image, image.rect());
    return image;
}

} // namespace engine
