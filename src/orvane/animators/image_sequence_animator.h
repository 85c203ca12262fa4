#pragma once

#include "engine/resources/asset_bundle.h"
#include "engine/scene/event.h"
#include "orvane/animators/image_sequence.h"
#include "orvane/dependent.h"

#include <optional>
#include <vector>

namespace Kestrelworks::Orvane::Animators {

enum class ImageSequenceEvent { PREPARED, PLAY, PAUSE, STOP, LOOP, BOOMERANG, FINALISED };
using OnImageSequenceEvent = Event<ImageSequenceEvent>;

struct CachedTexture {
    int index = 0;
    QImage texture;
};

/// Plays a flip-book on its object's `RawImage`. It holds only the frames at both ends and a window ahead of the one
/// on screen. Where a frame is missing, the picture before it stays.
class ImageSequenceAnimator final : public Dependent {
public:
    ImageSequenceAnimator();

    OnImageSequenceEvent onImageSequenceEvent;
    ImageSequence imageSequence;
    /// Keeps the bundles and the frames at both ends when it is disabled or destroyed.
    bool isPersistent = false;
    bool useCache = true;
    /// Every set-up starts a forward run.
    bool autoPlay = true;
    bool isLooping = false;
    bool isBoomerang = false;
    // A sequence shorter than the two together is held whole, and changes both for good.
    int persistentTexturesCount = 10; ///< half of them at each end
    int runtimeTexturesCount = 40;    ///< the size of the window

    bool isPrepared() const { return _state != State::Unprepared; }
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    int currentIndex() const { return _currentIndex; }

    void Forward() { Animate(false); }
    void Rewind() { Animate(true); }
    void Animate(bool isRewind);
    void Restart();

    // These do nothing outside a run.
    void Play() { _Enter(State::Playing, ImageSequenceEvent::PLAY); }
    void Pause() { _Enter(State::Paused, ImageSequenceEvent::PAUSE); }
    /// The run ends at the next update, and a looping one starts again.
    void Stop() { _Enter(State::Stopped, ImageSequenceEvent::STOP); }

    // Each toggles its own mode, switches the other off, and starts afresh.
    void Loop() { _ToggleMode(isLooping, isBoomerang); }
    void Boomerang() { _ToggleMode(isBoomerang, isLooping); }

private:
    enum class State { Unprepared, Prepared, Playing, Paused, Stopped };

    void _Reset() override;
    void OnUpdate() override;
    void OnDisableProcedure() override;
    void OnDestroyProcedure() override;

    void _Enter(State state, ImageSequenceEvent event);
    void _ToggleMode(bool& mode, bool& other);
    void _Prepare(bool isRewind);
    void _Advance();
    void _EndRun();
    void _Finalise();
    void _Unset();

    void _ShowFrame();
    void _SetTexture(const QImage& texture, float alpha);
    QImage _FindTexture(int index) const;
    QImage _GetTexture(int index) const;

    void _LoadAssetBundles();
    void _FillCaches();
    void _SyncCache();
    void _OptimiseCache();
    void _Clear();

    State _state = State::Unprepared;
    int _currentIndex = 0;
    std::optional<int> _shownIndex;
    int _direction = 1;
    float _timer = 0;
    QHash<QString, std::shared_ptr<AssetBundle>> _assetBundles;
    std::vector<CachedTexture> _startTextures;   ///< from the first frame up
    std::vector<CachedTexture> _runtimeTextures; ///< in the direction of play
    std::vector<CachedTexture> _endTextures;     ///< from the last frame down
};

} // namespace Kestrelworks::Orvane::Animators
