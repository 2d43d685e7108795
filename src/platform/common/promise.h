/*
 * Carries the result or error of a later operation to its callbacks through one shared block of
 * state. Then calls a callback at once or queues it, depending on the status. Resolve and Reject
 * store the outcome first and then go through Settle, which changes the status, empties both
 * queues and calls the ones that match. Nothing here locks, so a promise and its copies must not
 * be used from several threads at once.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace Qelm::Promises {

enum class Statuses { Pending, Resolved, Rejected };

// The outcome of an operation that ends later. It is settled once, and every callback, given before or after, learns
// of it once. Copies stand for the same promise. A callback that throws ends the notification.
template <typename T = std::monostate>
class Promise {
public:
    using SuccessCallback = std::function<void(const T&)>;
    using FailCallback = std::function<void(const std::runtime_error&)>;

    Statuses State() const { return m_state->status; }
    // T's default until it is resolved.
    const T& Result() const { return m_state->result; }
    const std::runtime_error& Error() const { return m_state->error; }

    // Returns this same promise and not a new one, so callbacks chained one after another all get
    // the original result.
    Promise Then(SuccessCallback successCallback, FailCallback failCallback = {}) const {
        Listen(Statuses::Resolved, m_state->doneCallbacks, std::move(successCallback), Result());
        Listen(Statuses::Rejected, m_state->failCallbacks, std::move(failCallback), Error());
        return *this;
    }

    void Resolve(T result = {}) const {
        if (State() != Statuses::Pending)
            return;
        m_state->result = std::move(result);
        // The callbacks are moved into Settle's own parameter before its body runs, so the Clear
        // in there does not lose them.
        Settle(Statuses::Resolved, std::move(m_state->doneCallbacks), Result());
    }

    void Reject(const std::runtime_error& error) const {
        if (State() != Statuses::Pending)
            return;
        m_state->error = error;
        Settle(Statuses::Rejected, std::move(m_state->failCallbacks), Error());
    }

    // Forgets the callbacks that are waiting.
    void Clear() const {
        // The promise stays pending and can still be settled. Called from within a callback, this
        // does not stop the others, since Settle walks its own list.
        m_state->doneCallbacks.clear();
        m_state->failCallbacks.clear();
    }

private:
    struct SharedState {
        std::vector<SuccessCallback> doneCallbacks;
        std::vector<FailCallback> failCallbacks;
        std::runtime_error error{""};
        Statuses status = Statuses::Pending;
        T result{};
    };

    template <typename Callback, typename Outcome>
    void Listen(Statuses wanted, std::vector<Callback>& waiting, Callback callback, const Outcome& outcome) const {
        if (callback && State() == wanted)
            callback(outcome);
        else if (callback && State() == Statuses::Pending)
            waiting.push_back(std::move(callback));
    }

    template <typename Callback, typename Outcome>
    void Settle(Statuses status, std::vector<Callback> callbacks, const Outcome& outcome) const {
        // A callback may drop the last promise, and the outcome passed to the rest is a reference
        // into this state.
        const auto keepAlive = m_state;
        // Set before the calls, so a callback that adds another through Then has it run at once,
        // and one that settles again changes nothing.
        m_state->status = status;
        Clear();
        for (const Callback& callback : callbacks)
            callback(outcome);
    }

    std::shared_ptr<SharedState> m_state = std::make_shared<SharedState>();
};

} // namespace Qelm::Promises

using Qelm::Promises::Promise;
