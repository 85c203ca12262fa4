#pragma once

#include "engine/paint/piece_cache.h"
#include "engine/resources/sprite.h"

#include <QThreadPool>

#include <future>
#include <vector>

namespace engine {

/// A sprite, or a part of it, at one size.
struct PictureRequest {
    Sprite sprite;
    QSize pixels;
    QRectF part; ///< about the centre, in fractions of the picture

    PieceKey key() const;
    QImage Render() const { return sprite.Render(pixels, part); }
};

/// Fills the cache with pictures: the slow ones on other threads, nearest to the screen first.
class PictureLoader {
public:
    enum class Mode { Background, Blocking };

    PictureLoader(PieceCache& cache, Mode mode);

    void BeginFrame();
    /// Until the picture is there, gives it at another size, or null.
    QImage Get(const PictureRequest& request);
    /// For a picture that is `distance` screens from being seen.
    void Prefetch(const PictureRequest& request, double distance);
    void EndFrame();

    /// Whether a later frame will have pictures that this one lacked.
    bool isBusy() const { return !_jobs.empty(); }

private:
    struct Wish {
        PictureRequest request;
        double distance;
    };

    struct Job {
        PieceKey key;
        std::future<QImage> image;
    };

    PieceCache& _cache;
    Mode _mode;
    std::vector<Wish> _wishes;
    std::vector<Job> _jobs;
    QThreadPool _threads;
};

} // namespace engine
