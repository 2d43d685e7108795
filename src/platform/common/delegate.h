#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Qelm {

// A method of a tracked object, or a plain function, that can be compared with another: the stuff of listener lists
// which must not hold one listener twice. Calling it does nothing once its receiver has gone.
template <typename... Args>
class Delegate {
public:
    template <typename Receiver, typename Class, typename Result, typename... Parameters>
    Delegate(Receiver* receiver, Result (Class::*method)(Parameters...))
        : m_receiver(receiver), m_target(BytesOf(method)), m_call(engine::Bind(receiver, method)) {}

    template <typename Result, typename... Parameters>
    Delegate(Result (*function)(Parameters...)) : m_target(BytesOf(function)), m_call(function) {}

    void operator()(const Args&... args) const { m_call(args...); }
    bool IsDead() const { return m_receiver.WasSet() && !m_receiver; }
    bool operator==(const Delegate& other) const {
        return m_receiver.Id() == other.m_receiver.Id() && m_target == other.m_target;
    }

private:
    template <typename Pointer>
    static std::string BytesOf(Pointer pointer) {
        return std::string(reinterpret_cast<const char*>(&pointer), sizeof(pointer));
    }

    engine::AnyRef m_receiver;
    std::string m_target;
    std::function<void(const Args&...)> m_call;
};

// Appends a listener unless it is there already, and forgets those that have died.
template <typename... Args>
void AddOnce(std::vector<Delegate<Args...>>& listeners, Delegate<Args...> listener) {
    std::erase_if(listeners, std::mem_fn(&Delegate<Args...>::IsDead));
    if (std::ranges::find(listeners, listener) == listeners.end())
        listeners.push_back(std::move(listener));
}

} // namespace Qelm
