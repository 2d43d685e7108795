#pragma once

#include "platform/common/delegate.h"

#include <any>
#include <string>
#include <string_view>

namespace Qelm::EventManager {

// Events named by free texts. All listeners of a name take the same arguments, and an execution with any other
// arguments passes them by. A listener that throws ends that execution; the caller never sees it.
//
//     EventManager::RegisterEvent("Match3EnergyChange", this, &EnergyBar::OnChange);
//     EventManager::ExecuteEvent("Match3EnergyChange", 5);
class EventManager {
public:
    // Registering twice is registering once. Throws std::invalid_argument when the name has other arguments.
    template <typename Receiver, typename Class, typename Result, typename... Args>
    static void RegisterEvent(std::string_view name, Receiver* receiver, Result (Class::*method)(Args...)) {
        Register<Value<Args>...>(name, {receiver, method});
    }
    template <typename Result, typename... Args>
    static void RegisterEvent(std::string_view name, Result (*function)(Args...)) {
        Register<Value<Args>...>(name, function);
    }

    template <typename Receiver, typename Class, typename Result, typename... Args>
    static void UnregisterEvent(std::string_view name, Receiver* receiver, Result (Class::*method)(Args...)) {
        Unregister<Value<Args>...>(name, {receiver, method});
    }
    template <typename Result, typename... Args>
    static void UnregisterEvent(std::string_view name, Result (*function)(Args...)) {
        Unregister<Value<Args>...>(name, function);
    }
    // Removes the name with all its listeners.
    static void UnregisterEvent(std::string_view name);

    static void ExecuteEvent(std::string_view name) { Execute<>(name); }
    template <typename T>
    static void ExecuteEvent(std::string_view name, const T& value) {
        Execute<Value<T>>(name, Value<T>(value));
    }

    // The listeners of a name, or null when it has none that take these arguments.
    template <typename... Args>
    static std::vector<Delegate<Args...>>* GetDelegate(std::string_view name) {
        return std::any_cast<std::vector<Delegate<Args...>>>(Find(name));
    }

private:
    // All kinds of text count as one type.
    template <typename T>
    using Value = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::decay_t<T>>;

    template <typename... Args>
    static void Register(std::string_view name, std::type_identity_t<Delegate<Args...>> listener) {
        if (auto* listeners = GetDelegate<Args...>(name))
            AddOnce(*listeners, std::move(listener));
        else
            Create(name, std::vector{std::move(listener)});
    }

    template <typename... Args>
    static void Unregister(std::string_view name, const std::type_identity_t<Delegate<Args...>>& listener) {
        auto* listeners = GetDelegate<Args...>(name);
        if (listeners && std::erase(*listeners, listener) > 0 && listeners->empty())
            UnregisterEvent(name);
    }

    template <typename... Args>
    static void Execute(std::string_view name, const Args&... args) {
        const auto* listeners = GetDelegate<Args...>(name);
        if (!listeners)
            return;
        engine::RunContained(name, [&, snapshot = *listeners] {
            for (const auto& listener : snapshot)
                listener(args...);
        });
    }

    static std::any* Find(std::string_view name);
    static void Create(std::string_view name, std::any listeners);
};

} // namespace Qelm::EventManager

using Qelm::EventManager::EventManager;
