#pragma once

#include "engine/core/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The listener list of an `Event`, whatever its arguments.
class EventBase {
public:
    // Removes every listener of `receiver`.
    void UnsubscribeAll(const Ref<const Tracked>& receiver);
    void Clear() { m_listeners.reset(); }
    bool HasListeners() const;

protected:
    // The bytes of a method or function pointer; all zero for a lambda.
    using Key = std::array<std::byte, 16>;
    using Call = std::function<void(void* arguments)>;

    template <class Pointer>
    static Key KeyOf(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof(Pointer));
        return key;
    }

    void Add(const AnyRef& receiver, Key key, Call call);
    void RemoveLast(const AnyRef& receiver, Key key);
    // With `untilThrow`, the first listener that throws ends the raise, and its exception reaches the raiser.
    void CallAll(void* arguments, bool untilThrow = false) const;

private:
    struct Listener {
        AnyRef receiver;
        Key key;
        Call call;

        bool IsDead() const { return receiver.WasSet() && !receiver; }
    };

    std::vector<Listener>& Edit();

    // Shared with every raise in progress, and copied before a change while one is.
    std::shared_ptr<std::vector<Listener>> m_listeners;
};

// A notice with any number of listeners, called in the order they subscribed. A raise works on a snapshot, skips
// receivers that have died, and goes on after a listener throws. Subscribing twice is being called twice.
template <class... Args>
class Event : public EventBase {
public:
    // `listener` is a method of `receiver`, or a lambda that may capture it.
    template <class Receiver, class Listener>
    void Subscribe(Receiver* receiver, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Add(AnyRef(receiver), KeyOf(listener), Adapt(std::bind_front(listener, receiver)));
        } else {
            Add(AnyRef(receiver), Key{}, Adapt(std::move(listener)));
        }
    }
    template <class Receiver, class Listener>
    void Subscribe(const Ref<Receiver>& receiver, Listener listener) {
        Subscribe(receiver.operator->(), std::move(listener));
    }
    void Subscribe(void (*function)(Args...)) { Add({}, KeyOf(function), Adapt(function)); }

    template <class Method>
    void Unsubscribe(const Ref<const Tracked>& receiver, Method method) {
        RemoveLast(receiver, KeyOf(method));
    }
    void Unsubscribe(void (*function)(Args...)) { RemoveLast({}, KeyOf(function)); }

    void Raise(Args... args) const {
        Arguments arguments(args...);
        CallAll(&arguments);
    }
    // Where the listeners are one chain of work, a listener that throws ends it: those after it are not called, and
    // the exception is the raiser's to handle.
    void RaiseUntilThrow(Args... args) const {
        Arguments arguments(args...);
        CallAll(&arguments, true);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callable>
    static Call Adapt(Callable callable) {
        return [callable = std::move(callable)](void* arguments) {
            std::apply(callable, *static_cast<Arguments*>(arguments));
        };
    }
};

} // namespace engine
