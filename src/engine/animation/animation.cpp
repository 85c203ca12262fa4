/*
 * Plays clips by moving their time and letting each track apply its curve's value. Play poses the
 * clip and, on a live component, enters the animation in the current scene's list. _Advance then
 * moves the clip by a time step and tells whether it has more to do. The pointer to the playing
 * clip refers into the map, whose entries keep their place as others are added.
 */
#include "engine/animation/animation.h"

#include "engine/scene/scene.h"
#include "platform/guarded.h"

#include <stdexcept>

namespace engine {

Clip::Clip(std::vector<Track> tracks) : _tracks(std::move(tracks)) {
    for (const Track& track : _tracks)
        _length = std::max(_length, track.curve.endTime());
}

void Clip::SetTime(float seconds) {
    // Times outside the clip are clamped, so a step past the end lands exactly on the last pose.
    _time = seconds > 0 ? std::min(seconds, _length) : 0;
    for (const Track& track : _tracks)
        track.apply(track.curve.Evaluate(_time));
}

Clip& Animation::Add(const QString& name, std::vector<Track> tracks) {
    return _clips.insert_or_assign(name, Clip(std::move(tracks))).first->second;
}

Clip& Animation::clip(const QString& name) {
    const auto found = _clips.find(name);
    if (found == _clips.end())
        throw std::out_of_range(QString("%1 has no clip \"%2\"").arg(object().name, name).toStdString());
    return found->second;
}

void Animation::Play(const QString& name) {
    Clip& chosen = clip(name);
    chosen.SetTime(chosen.time());
    if (!isEnabled() || !object().activeInHierarchy())
        return;
    _playing = &chosen;
    // The flag keeps the animation from being listed twice when Play is called again while it is
    // still scheduled.
    if (!std::exchange(_isScheduled, true))
        Scene::Current()._playing.emplace_back(this);
}

void Animation::OnDisable() {
    // A wait for a clip's length can end in the frame before its last step; the pose must not stay a step short.
    const float lastStep = _playing ? _playing->speed * Scene::Current().deltaTime() * 1.01f : 0;
    // At length 1 and time 0.99, a step of 0.02 passes the end, so the clip is set to its final
    // pose. A clip cut in mid-course stays where it is.
    if (Clip* cut = std::exchange(_playing, nullptr); cut && lastStep != 0) {
        if (const float time = cut->time() + lastStep; time <= 0 || time >= cut->length())
            cut->SetTime(time);
    }
}

bool Animation::_Advance(float seconds) {
    if (Clip* moving = _playing; moving && moving->speed != 0) {
        const float time = moving->time() + moving->speed * seconds;
        // The pointer is cleared before the tracks run, because one of them may call Play;
        // clearing it afterwards would drop the clip just chosen.
        if (moving->speed > 0 ? time >= moving->length() : time <= 0)
            _playing = nullptr;
        platform::Guarded([&] { moving->SetTime(time); });
    }
    _isScheduled = _playing != nullptr;
    return _isScheduled;
}

} // namespace engine
