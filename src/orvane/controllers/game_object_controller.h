#pragma once

#include "orvane/dependent.h"

#include <QString>

namespace Kestrelworks::Orvane::Controllers {

/// The clips of a `GameObjectController`; an empty name is no clip.
struct GameObjectData {
    QString startAnimationName;
    QString destroyAnimationName;
    /// The destroy clip, or without one the start clip, plays backwards from the start clip's length.
    bool useStartAnimationReverse = false;
    /// Shows the object; also played whenever it is enabled again.
    QString activeAnimationName;
    QString inactiveAnimationName;
    /// The inactive clip, or without one the active clip, plays backwards from the active clip's length.
    bool useActiveAnimationReverse = false;
    /// Nothing but `ShowHide` plays a clip.
    bool useShowHideOnly = false;
    bool showHideState = false;
};

/// Shows, hides and destroys its object with the clips of that object's `Animation`.
/// Each operation returns the seconds until it is done, and takes the place of one that is still playing.
class GameObjectController final : public Dependent {
public:
    GameObjectController();

    /// The state last asked for, which the object reaches when the clip ends.
    bool realActiveSelf = false;
    GameObjectData gameObjectData;

    /// Does nothing when the object is in that state now, even if a clip is about to hide it.
    float SetActive(bool active);
    /// Plays the clip, and leaves the object active.
    float ShowHide(bool active);
    /// Destroys the whole object.
    float Destroy();

private:
    /// A clip, and the clip from whose end it plays backwards, if it does.
    struct Cue {
        QString clip;
        bool isReversed = false;
        QString opposite;
    };

    Routine StartProcedure() override;
    Routine OnEnableProcedure() override;
    void _Reset() override;

    Cue _SwitchCue(bool active) const;
    Cue _DestroyCue() const;
    bool _CanAnimate(const Cue& cue) const;
    void _PlayEntrance(const QString& clip);
    float _Play(const Cue& cue);
    float _Begin(const Cue& cue, std::function<void()> lastStep);

    bool _wasAnimatedSetActive = false;
    RoutineHandle _coroutine;
};

} // namespace Kestrelworks::Orvane::Controllers
