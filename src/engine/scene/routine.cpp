/*
 * Links nested routines into a chain that one task drives. Awaiting a routine enters it at once,
 * its end returns to the caller, and a wait hands the innermost frame to the task.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace engine {

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    _frame.promise().task = caller.promise().task;
    // The final suspend resumes this caller; an outermost routine keeps the no-op default.
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    // An exception in a nested routine surfaces at the caller's co_await.
    if (const std::exception_ptr& exception = _frame.promise().exception)
        std::rethrow_exception(exception);
}

void Routine::promise_type::Pause::await_suspend(Frame frame) const {
    frame.promise().task->Pause(frame, wait);
}

Routine Until(std::function<bool()> condition) {
    while (!condition())
        co_await EndOfFrame;
}

RoutineHandle::operator bool() const {
    const auto task = _task.lock();
    return task && task->isAlive();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock())
        task->Stop();
}

} // namespace engine
