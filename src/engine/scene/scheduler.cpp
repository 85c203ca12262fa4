#include "engine/scene/scheduler.h"

#include "platform/guarded.h"

namespace engine {

namespace {
// Fifteen frames of 1/60 s must count as a quarter of a second, however the sum rounds.
constexpr double TimeTolerance = 1e-5;
} // namespace

Task::Task(const Scheduler& scheduler, Routine routine)
    : _scheduler(scheduler), _routine(std::move(routine)), _innermost(_routine->_frame) {
    _innermost.promise().task = this;
}

bool Task::IsDue(Wait::Kind phase) const {
    return isAlive() && _awaited == phase && _pausedInRound < _scheduler.round(phase) &&
           _scheduler.time() + TimeTolerance >= _dueTime;
}

void Task::Resume() {
    _isRunning = true;
    _innermost.resume();
    _isRunning = false;

    const Routine::Frame outermost = _routine->_frame;
    if (outermost.promise().exception)
        platform::ReportException(outermost.promise().exception);
    if (_isStopped || outermost.done())
        Stop();
}

void Task::Pause(Routine::Frame innermost, Wait wait) {
    _innermost = innermost;
    _awaited = wait.kind;
    _dueTime = _scheduler.time() + (wait.seconds > 0 ? wait.seconds : 0);
    _pausedInRound = _scheduler.round(wait.kind);
}

void Task::Stop() {
    _isStopped = true;
    if (_isRunning || !_routine)
        return;
    // Moved out first: the guards in its frames may stop this task again.
    const Routine doomed = std::move(*_routine);
    _routine.reset();
}

std::shared_ptr<Task> Scheduler::Add(Routine routine) {
    return _tasks.emplace_back(std::make_shared<Task>(*this, std::move(routine)));
}

void Scheduler::BeginFrame(double deltaTime) {
    _time += deltaTime;
    ++_frames;
}

void Scheduler::Resume(Wait::Kind phase) {
    if (phase == Wait::Kind::EndOfFrame)
        ++_frameEnds;
    // By index, because routines start routines.
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (Task& task = *_tasks[i]; task.IsDue(phase))
            task.Resume();
    std::erase_if(_tasks, [](const auto& task) { return !task->isAlive(); });
}

} // namespace engine
