#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Task;

/// What a routine can wait for, besides another routine.
struct Wait {
    enum class Kind { Time, EndOfFrame };

    Kind kind;
    double seconds = 0;
};

/// Resumes in a later frame, once that much engine time has passed.
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::Time, seconds};
}

inline constexpr Wait NextFrame = Seconds(0);
/// Resumes after this frame is painted; awaited from there, after the next one.
inline constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};

/// A resumable routine. It does nothing until a component starts it or another routine awaits it.
/// Take parameters by value, and never write one as a capturing lambda: the routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Task;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    struct Pause {
        Wait wait;

        bool await_ready() const { return false; }
        void await_suspend(Frame frame) const;
        void await_resume() const {}
    };

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    Pause await_transform(Wait wait) const { return {wait}; }
    Routine await_transform(Routine nested) const { return nested; }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

/// Ends at once when the condition holds; else tests it again at the end of each frame.
Routine Until(std::function<bool()> condition);

/// Names a started routine. True while that routine has neither ended nor been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    explicit operator bool() const;
    /// Destroys the routine's frames, nested ones too. One that is running now goes on to its next wait first.
    void Stop() const;

private:
    std::weak_ptr<Task> _task;
};

} // namespace engine
