#pragma once

#include "engine/scene/routine.h"

#include <optional>
#include <vector>

namespace engine {

class Scheduler;

/// A started routine, with the routines nested in it.
class Task {
public:
    Task(const Scheduler& scheduler, Routine routine);

    bool isAlive() const { return _routine && !_isStopped; }
    bool IsDue(Wait::Kind phase) const;

    void Resume();
    void Pause(Routine::Frame innermost, Wait wait);
    void Stop();

private:
    const Scheduler& _scheduler;
    std::optional<Routine> _routine;
    Routine::Frame _innermost;
    Wait::Kind _awaited = Wait::Kind::Time;
    double _dueTime = 0;
    long long _pausedInRound = 0;
    bool _isRunning = false;
    bool _isStopped = false;
};

/// Resumes the routines of a scene, in the order in which they were started.
class Scheduler {
public:
    double time() const { return _time; }
    /// Counts the chances of each kind of wait: a routine never resumes in the round in which it paused.
    long long round(Wait::Kind kind) const { return kind == Wait::Kind::Time ? _frames : _frameEnds; }

    std::shared_ptr<Task> Add(Routine routine);
    void BeginFrame(double deltaTime);
    void Resume(Wait::Kind phase);

private:
    std::vector<std::shared_ptr<Task>> _tasks;
    double _time = 0;
    long long _frames = 0;
    long long _frameEnds = 0;
};

} // namespace engine
