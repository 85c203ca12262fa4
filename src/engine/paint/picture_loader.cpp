#include "engine/paint/picture_loader.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

constexpr int MostThreads = 3;
/// Enough to keep the threads busy from one frame to the next.
constexpr size_t MostJobs = 2 * MostThreads;
constexpr double PartSteps = 1024;

} // namespace

PieceKey PictureRequest::key() const {
    return {PieceKey::Kind::Picture,
            {pixels.width(), pixels.height(), qRound(part.width() * PartSteps), qRound(part.height() * PartSteps)},
            sprite.source()};
}

PictureLoader::PictureLoader(PieceCache& cache, Mode mode) : _cache(cache), _mode(mode) {
    _threads.setMaxThreadCount(MostThreads);
}

void PictureLoader::BeginFrame() {
    std::erase_if(_jobs, [this](Job& job) {
        if (job.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        // A damaged picture is kept as a null image, so that it is tried only once.
        _cache.Insert(job.key, job.image.get());
        return true;
    });
}

QImage PictureLoader::Get(const PictureRequest& request) {
    const PieceKey key = request.key();
    if (_mode == Mode::Blocking || !request.sprite.source()->isSlow())
        return _cache.Get(key, [&] { return request.Render(); });
    if (const QImage* ready = _cache.Find(key))
        return *ready;
    _wishes.push_back({request, -1});
    const QImage* standIn = _cache.FindNearest(key);
    return standIn ? *standIn : QImage();
}

void PictureLoader::Prefetch(const PictureRequest& request, double distance) {
    if (_mode == Mode::Background && request.sprite.source()->isSlow() && !_cache.Find(request.key()))
        _wishes.push_back({request, distance});
}

void PictureLoader::EndFrame() {
    std::ranges::sort(_wishes, {}, &Wish::distance);
    for (const Wish& wish : _wishes) {
        if (_jobs.size() >= MostJobs)
            break;
        // One job a sprite: a picture whose size is being animated would otherwise take every thread.
        const PieceKey key = wish.request.key();
        if (std::ranges::any_of(_jobs, [&](const Job& job) { return job.key.HasOwnerOf(key); }))
            continue;
        const auto image = std::make_shared<std::promise<QImage>>();
        _jobs.push_back({key, image->get_future()});
        _threads.start([image, request = wish.request] { image->set_value(request.Render()); });
    }
    _wishes.clear();
}

} // namespace engine
