#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

#include <QString>

#include <functional>
#include <map>

namespace engine {

/// One curve of a clip, and what it moves. tracks.h has the usual ones.
struct Track {
    Curve curve;
    std::function<void(float)> apply;
};

/// Tracks that play together. It is as long as its longest curve.
class Clip {
public:
    explicit Clip(std::vector<Track> tracks);

    float speed = 1; ///< below 0 it plays backwards; at 0 it holds its pose

    float length() const { return _length; }
    float time() const { return _time; }
    float normalizedTime() const { return _length > 0 ? _time / _length : 1; }

    // Both pose the clip at once.
    void SetTime(float seconds);
    void SetNormalizedTime(float fraction) { SetTime(fraction * _length); }

private:
    std::vector<Track> _tracks;
    float _length = 0;
    float _time = 0;
};

/// Plays one named clip at a time. A clip stops at the end that it runs into, and keeps that time and pose.
class Animation final : public Component {
public:
    Clip& Add(const QString& name, std::vector<Track> tracks);
    /// Throws when there is no such clip.
    Clip& clip(const QString& name);

    /// Plays the clip from its present time at its present speed, in place of any other.
    /// Where the component is not live, it only takes that pose.
    void Play(const QString& name);
    /// Whether a clip is moving.
    bool isPlaying() const { return _playing && _playing->speed != 0; }

private:
    friend class Scene;

    void OnDisable() override;
    /// False when there is nothing left to play.
    bool _Advance(float seconds);

    std::map<QString, Clip> _clips;
    Clip* _playing = nullptr;
    bool _isScheduled = false;
};

} // namespace engine
