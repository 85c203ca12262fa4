#include "orvane/animators/image_sequence_animator.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "orvane/optimisers/memory_optimiser.h"

namespace Kestrelworks::Orvane::Animators {

namespace {

/// An engine frame that comes this much early still counts, or a sequence at the engine's own rate would stutter.
constexpr float SlackSeconds = 0.002f;

const CachedTexture* Find(const std::vector<CachedTexture>& cache, int index) {
    const auto found = std::ranges::find(cache, index, &CachedTexture::index);
    return found == cache.end() ? nullptr : &*found;
}

} // namespace

ImageSequenceAnimator::ImageSequenceAnimator() : Dependent(&MemoryOptimiser::IsReady) {}

void ImageSequenceAnimator::Animate(bool isRewind) {
    _Prepare(isRewind);
    Play();
}

void ImageSequenceAnimator::Restart() {
    _Finalise();
    Forward();
}

void ImageSequenceAnimator::_Reset() {
    if (isLooping)
        isBoomerang = false;
    if (autoPlay)
        Forward();
}

void ImageSequenceAnimator::OnUpdate() {
    if (isPlaying())
        _Advance();
    if (isStopped()) {
        _EndRun();
    } else if (isPrepared()) {
        _OptimiseCache();
        _SyncCache();
    }
}

void ImageSequenceAnimator::OnDisableProcedure() {
    _Unset();
    Dependent::OnDisableProcedure();
}

void ImageSequenceAnimator::OnDestroyProcedure() {
    _Unset();
    Dependent::OnDestroyProcedure();
}

void ImageSequenceAnimator::_Enter(State state, ImageSequenceEvent event) {
    if (!isPrepared())
        return;
    _state = state;
    onImageSequenceEvent.Invoke(event);
}

void ImageSequenceAnimator::_ToggleMode(bool& mode, bool& other) {
    _Finalise();
    _Clear();
    other = false;
    mode = !mode;
    Forward();
}

void ImageSequenceAnimator::_Prepare(bool isRewind) {
    _SetTexture(isRewind ? imageSequence.finalTexture : imageSequence.initialTexture, 0);
    _currentIndex = isRewind ? imageSequence.frameCount - 1 : 0;
    _shownIndex.reset();
    _direction = isRewind ? -1 : 1;
    _timer = 0;

    if (imageSequence.useAssetBundles && _assetBundles.isEmpty())
        _LoadAssetBundles();
    if (imageSequence.frameCount < persistentTexturesCount + runtimeTexturesCount) {
        persistentTexturesCount = imageSequence.frameCount;
        runtimeTexturesCount = 0;
    }
    _FillCaches();

    _state = State::Prepared;
    onImageSequenceEvent.Invoke(ImageSequenceEvent::PREPARED);
}

void ImageSequenceAnimator::_Advance() {
    _timer += Scene::Current().deltaTime();
    // However fast the run, its first frame is seen before it moves on.
    if (_shownIndex && _timer + SlackSeconds >= imageSequence.realFrameRate()) {
        _timer = 0;
        _currentIndex += _direction;
    }
    if (_shownIndex == _currentIndex)
        return;

    if (imageSequence.Contains(_currentIndex)) {
        _ShowFrame();
    } else if (isBoomerang) {
        _shownIndex = _currentIndex;
        _direction = -_direction;
        onImageSequenceEvent.Invoke(ImageSequenceEvent::BOOMERANG);
    } else {
        Stop();
    }
}

void ImageSequenceAnimator::_EndRun() {
    _Finalise();
    if (!isLooping || !isLive())
        return;
    onImageSequenceEvent.Invoke(ImageSequenceEvent::LOOP);
    Forward();
    // At once, or the picture would blink between two rounds.
    if (isPlaying())
        _ShowFrame();
}

void ImageSequenceAnimator::_Finalise() {
    _SetTexture(_direction > 0 ? imageSequence.finalTexture : imageSequence.initialTexture, 1);
    _state = State::Unprepared;
    _currentIndex = 0;
    _runtimeTextures.clear();
    onImageSequenceEvent.Invoke(ImageSequenceEvent::FINALISED);
}

void ImageSequenceAnimator::_Unset() {
    _Finalise();
    if (!isPersistent)
        _Clear();
}

void ImageSequenceAnimator::_ShowFrame() {
    _shownIndex = _currentIndex;
    _SetTexture(_FindTexture(_currentIndex), 1);
}

void ImageSequenceAnimator::_SetTexture(const QImage& texture, float alpha) {
    const Ref<RawImage> image = object().Get<RawImage>();
    if (!image)
        return;
    if (!texture.isNull())
        image->SetTexture(texture);
    image->color = image->color().WithAlpha(alpha);
}

QImage ImageSequenceAnimator::_FindTexture(int index) const {
    for (const auto* cache : {&_startTextures, &_runtimeTextures, &_endTextures})
        if (const CachedTexture* cached = Find(*cache, index); cached && !cached->texture.isNull())
            return cached->texture;
    return _GetTexture(index);
}

QImage ImageSequenceAnimator::_GetTexture(int index) const {
    if (!imageSequence.Contains(index))
        return {};
    const QString frame = imageSequence.FrameName(index);
    if (!imageSequence.useAssetBundles)
        return IOController::LoadFromResources<QImage>(frame, imageSequence.path);
    const std::shared_ptr<AssetBundle> bundle = _assetBundles.value(imageSequence.BundleName(index));
    const Sprite sprite = bundle ? bundle->LoadSprite(frame) : Sprite();
    return sprite ? sprite.Render(sprite.size()) : QImage();
}

void ImageSequenceAnimator::_LoadAssetBundles() {
    // Before then nothing can be opened, and a later run has to try again.
    if (!IOController::IsReady())
        return;
    for (int number = 0; number < imageSequence.assetBundleCount; ++number) {
        const QString name = imageSequence.realName() + QString::number(number);
        const QString file = IOController::CombinePaths(imageSequence.realPath(), name);
        _assetBundles.insert(name, IOController::OpenAssetBundle(name, file));
    }
}

void ImageSequenceAnimator::_FillCaches() {
    const auto fill = [this](std::vector<CachedTexture>& cache, int first, int step) {
        if (!useCache || !cache.empty())
            return;
        for (int i = 0, index = first; i < persistentTexturesCount / 2; ++i, index += step)
            if (QImage texture = _GetTexture(index); !texture.isNull())
                cache.push_back({index, std::move(texture)});
    };
    fill(_startTextures, 0, 1);
    fill(_endTextures, imageSequence.frameCount - 1, -1);

    _runtimeTextures.clear();
    for (int i = 0; i < runtimeTexturesCount; ++i)
        _SyncCache();
}

void ImageSequenceAnimator::_SyncCache() {
    if (!useCache || std::ssize(_runtimeTextures) >= runtimeTexturesCount)
        return;
    int index = (_runtimeTextures.empty() ? _currentIndex : _runtimeTextures.back().index) + _direction;
    while (Find(_startTextures, index) || Find(_endTextures, index))
        index += _direction;
    // A missing frame takes its place too, so that the window goes on past it.
    if (imageSequence.Contains(index))
        _runtimeTextures.push_back({index, _GetTexture(index)});
}

void ImageSequenceAnimator::_OptimiseCache() {
    std::erase_if(_runtimeTextures,
                  [this](const CachedTexture& cached) { return (cached.index - _currentIndex) * _direction < 0; });
    MemoryOptimiser::OptimiseUnload();
}

void ImageSequenceAnimator::_Clear() {
    for (const QString& name : std::exchange(_assetBundles, {}).keys())
        IOController::UnloadAssetBundle(name);
    _startTextures.clear();
    _endTextures.clear();
}

} // namespace Kestrelworks::Orvane::Animators
