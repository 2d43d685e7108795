#pragma once

#include "engine/async/continuation.h"

#include <exception>
#include <optional>
#include <vector>

namespace engine {
namespace detail {

// How a task ended, and who waits to hear of it.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    // Logs an error that nobody asked about.
    ~Outcome();

    bool IsDone() const { return m_done; }
    bool HasFailed() const { return m_error != nullptr; }
    void Await(Continuation waiter);
    void Rethrow();

    void Fail(std::exception_ptr error, const char* place);
    // Resumes the waiters, here and now.
    void Finish();
    // The result will never come, so the waiters are dropped.
    void Abandon();

private:
    std::vector<Continuation> m_waiters;
    std::exception_ptr m_error;
    const char* m_place = "";
    bool m_done = false;
    bool m_abandoned = false;
    bool m_errorSeen = false;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<T> value;
};
template <>
struct OutcomeOf<void> : Outcome {};

} // namespace detail

// Work that starts at once, runs to its first real wait, and outlives its owner: `this` and every `Ref` parameter
// stay readable until it ends. Await it, from several places if need be, or let it go. An exception reaches those who
// await it and is logged when nobody does.
template <class T = void>
class Task {
public:
    // Already done, with a default result.
    Task() = default;
    explicit Task(std::shared_ptr<detail::OutcomeOf<T>> outcome) : m_outcome(std::move(outcome)) {}

    bool IsDone() const { return !m_outcome || m_outcome->IsDone(); }
    bool HasFailed() const { return IsDone() && m_outcome && m_outcome->HasFailed(); }
    // The result of a task that is done; throws what ended it.
    T Result() const {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!m_outcome)
                return T();
        }
        if (m_outcome)
            m_outcome->Rethrow();
        if constexpr (!std::is_void_v<T>)
            return m_outcome->value.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        // The waiter may be freed in there, and this handle with it.
        std::shared_ptr(m_outcome)->Await({frame, frame.promise()});
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::OutcomeOf<T>> m_outcome;
};

// Turns a callback into a task. Copies stand for the same task, and only the first result counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_link->outcome); }
    bool IsDone() const { return m_link->outcome->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone())
            return;
        const auto outcome = m_link->outcome;
        if constexpr (!std::is_void_v<T>)
            outcome->value.emplace(std::forward<Value>(value)...);
        outcome->Finish();
    }
    void SetException(std::exception_ptr error) const {
        if (IsDone())
            return;
        const auto outcome = m_link->outcome;
        outcome->Fail(std::move(error), "a task source");
        outcome->Finish();
    }
    void SetCanceled() const { SetException(std::make_exception_ptr(OperationCanceled())); }

private:
    struct Link {
        ~Link() { outcome->Abandon(); }
        std::shared_ptr<detail::OutcomeOf<T>> outcome = std::make_shared<detail::OutcomeOf<T>>();
    };

    std::shared_ptr<Link> m_link = std::make_shared<Link>();
};

namespace detail {

template <class T>
struct TaskResult : PromiseBase {
    void return_value(T value) { outcome->value.emplace(std::move(value)); }
    std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>();
};
template <>
struct TaskResult<void> : PromiseBase {
    void return_void() {}
    std::shared_ptr<OutcomeOf<void>> outcome = std::make_shared<OutcomeOf<void>>();
};

template <class T, bool IsMethod>
struct TaskPromise : TaskResult<T> {
    template <class... Args>
    explicit TaskPromise(Args&... args) {
        this->template PinArguments<IsMethod>(args...);
    }
    ~TaskPromise() {
        if (this->outcome)
            this->outcome->Abandon();
    }

    // Frees the task's locals before its waiters go on.
    struct Ending : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept {
            const auto outcome = std::move(frame.promise().outcome);
            frame.destroy();
            outcome->Finish();
        }
    };

    Task<T> get_return_object() { return Task<T>(this->outcome); }
    std::suspend_never initial_suspend(std::source_location where = std::source_location::current()) {
        this->place = where.function_name();
        return {};
    }
    Ending final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->outcome->Fail(std::current_exception(), this->place); }
};

} // namespace detail

// Ends when all have, and then throws the first of their errors.
Task<> WhenAll(std::vector<Task<>> tasks);
// Gives the index of the first to end.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

} // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> {
    using promise_type = engine::detail::TaskPromise<T, engine::detail::Signature<Parameters...>::kIsMethod>;
};
