#pragma once

#include "engine/core/shared.h"
#include "engine/values/json.h"
#include "engine/values/lists.h"

#include <functional>

namespace Qelm {

// Marks the types that may travel on an EventBus.
struct IEvent {};

template <typename T>
class IEventBinding {
public:
    virtual ~IEventBinding() = default;
    virtual void OnEvent(const T& event) = 0;
    virtual void OnEventNoArgs() = 0;
};

template <typename T>
class EventBinding : public IEventBinding<T> {
public:
    explicit EventBinding(std::function<void(const T&)> callback) : onEvent(std::move(callback)) {}

    void OnEvent(const T& event) override { onEvent(event); }
    void OnEventNoArgs() override { onEventNoArgs(); }

    std::function<void(const T&)> onEvent;
    std::function<void()> onEventNoArgs = [] {};
};

// One channel for each type of event. A binding stays for the whole run; one that throws ends the raise.
template <std::derived_from<IEvent> T>
class EventBus {
public:
    static void Register(const engine::Shared<IEventBinding<T>>& binding) { engine::AddUnique(bindings, binding); }

    static void Raise(const T& event) {
        for (const auto& binding : std::vector(bindings)) {
            binding->OnEvent(event);
            binding->OnEventNoArgs();
        }
    }

private:
    static inline std::vector<engine::Shared<IEventBinding<T>>> bindings;
};

// A push from the server that the framework leaves to the game.
struct GrpcEvent : IEvent {
    std::string Name; // its "type"
    engine::Json Params;
};

} // namespace Qelm

using Qelm::EventBinding, Qelm::EventBus, Qelm::GrpcEvent;
