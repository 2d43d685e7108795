#pragma once

#include "engine/prelude.h"
#include "platform/common/delegate.h"

#include <any>

namespace Harrowick::Module::Core::EventSystem {

// Named events between services. The listener added last is called first.
class EventDispatcher {
public:
    using Payload = engine::OrderedMap<std::string, std::any>;
    // A function, or `{this, &Class::Method}`, that takes the event type and the payload.
    using EventDispatchAction = Qelm::Delegate<std::string, Payload>;

    // Returns a reference by which the listener can be removed; empty, adding nothing, for an empty type.
    static std::string AddEventListener(const std::string& eventType, EventDispatchAction callback, bool dispatchOnce);
    // Each removes the first listener that matches.
    static void RemoveEventListener(const std::string& eventType, const std::string& listenerRef);
    static void RemoveEventListener(const std::string& eventType, const EventDispatchAction& callback);

    // Listeners that are added meanwhile are not called.
    static void DispatchEvent(const std::string& eventType, const Payload& payload = {});
    static int EventListenerCountByType(const std::string& eventType);
};

} // namespace Harrowick::Module::Core::EventSystem

using Harrowick::Module::Core::EventSystem::EventDispatcher;
