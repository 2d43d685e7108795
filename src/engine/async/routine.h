#pragma once

#include "engine/async/continuation.h"
#include "engine/async/task.h"

#include <exception>

namespace engine {
namespace detail {

struct RoutinePromise;

} // namespace detail

// Steps that belong to a component. Nothing runs until it is given to `Component::StartRoutine` or awaited by another
// routine, and it stops when the component's object is deactivated or the component destroyed.
class [[nodiscard]] Routine {
public:
    // Has no steps.
    Routine() = default;
    Routine(std::coroutine_handle<> frame, detail::RoutinePromise& promise) : m_frame(frame), m_promise(&promise) {}
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)), m_promise(other.m_promise) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !m_frame; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        static_assert(std::is_base_of_v<detail::RoutinePromise, Promise>,
                      "a task cannot run a routine itself: co_await StartRoutine(...).Ended()");
        return Enter(caller, caller.promise());
    }
    void await_resume() const;

private:
    friend class detail::RoutineRun;

    std::coroutine_handle<> Enter(std::coroutine_handle<> caller, detail::RoutinePromise& callerPromise);

    std::coroutine_handle<> m_frame;
    detail::RoutinePromise* m_promise = nullptr;
};

namespace detail {

// One started routine, with those that it awaits inside it.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    explicit RoutineRun(Routine routine) : m_routine(std::move(routine)) {}

    void Start();
    void Step(std::coroutine_handle<> frame);
    // A routine that stops itself runs on to its next wait.
    void Stop();
    bool IsRunning() const { return !m_stopped; }
    Task<> Ended();

private:
    void End();

    Routine m_routine;
    std::optional<TaskSource<>> m_ended;
    bool m_stepping = false;
    bool m_stopped = false;
};

struct RoutinePromise : PromiseBase {
    // Hands back to the routine that awaits this one.
    struct Ending : std::suspend_always {
        RoutinePromise& promise;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
    };

    std::suspend_always initial_suspend(std::source_location where = std::source_location::current()) {
        place = where.function_name();
        return {};
    }
    Ending final_suspend() noexcept { return {{}, *this}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller;
    RoutinePromise* callerPromise = nullptr;
    std::exception_ptr error;
};

template <bool IsMethod>
struct RoutinePromiseOf : RoutinePromise {
    template <class... Args>
    explicit RoutinePromiseOf(Args&... args) {
        PinArguments<IsMethod>(args...);
    }
    Routine get_return_object() { return {std::coroutine_handle<RoutinePromiseOf>::from_promise(*this), *this}; }
};

} // namespace detail

// Watches or stops a started routine. Awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;
    // Done once the routine has finished or was stopped.
    Task<> Ended() const;
    Task<> operator co_await() const { return Ended(); }

private:
    std::weak_ptr<detail::RoutineRun> m_run;
};

} // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
    using promise_type = engine::detail::RoutinePromiseOf<engine::detail::Signature<Parameters...>::kIsMethod>;
};
