#pragma once

#include "engine/paint/display_list.h"
#include "engine/paint/picture_loader.h"
#include "engine/paint/piece_cache.h"

namespace engine {

class Scene;

/// Paints a scene's frames onto one surface, each only where it differs from the frame before.
/// Call it from `Display::present`; while pictures are on their way it asks for further frames.
class Renderer {
public:
    static constexpr qsizetype DefaultCacheBytes = 56 << 20;

    explicit Renderer(PictureLoader::Mode mode = PictureLoader::Mode::Background,
                      qsizetype cacheBytes = DefaultCacheBytes)
        : _cache(cacheBytes), _pictures(_cache, mode) {}

    /// Takes in the scene as it stands, for a surface of that size. Gives the pixels that are out of date.
    QRegion Prepare(Scene& scene, QSize pixels);
    /// Paints that region of the prepared frame.
    void Paint(QImage& surface, const QRegion& region);
    /// Both, on an image that holds the frame before.
    void Render(Scene& scene, QImage& surface) { Paint(surface, Prepare(scene, surface.size())); }

    long long paintedFrames() const { return _paintedFrames; }
    bool isLoading() const { return _pictures.isBusy(); }
    qsizetype cachedBytes() const { return _cache.bytes(); }

private:
    PieceCache _cache;
    PictureLoader _pictures;
    DisplayList _frame;
    QSize _pixels;
    long long _paintedFrames = 0;
};

} // namespace engine
