/*
 * Keeps all listeners in one static map, from event type to a list in the order of adding. Adding,
 * removing, counting and dispatching reach a list through the same accessor, so a change made by a
 * listener during a dispatch shows at once in the list being walked. The walk goes from the last
 * index down, so what is appended meanwhile lies behind it.
 */
#include "services/module/event_dispatcher.h"

#include "engine/values/guid.h"

namespace Harrowick::Module::Core::EventSystem {
namespace {

struct EventLisenerData {
    EventDispatcher::EventDispatchAction DispatchCallback;
    std::string ListenerRef;
    bool DispatchOnce = false;
};

// A type not seen before gets an empty list here, so its count is 0 and a dispatch to it calls
// nothing.
std::vector<EventLisenerData>& ListenersOf(const std::string& eventType) {
    static engine::OrderedMap<std::string, std::vector<EventLisenerData>> eventBinderMap;
    return eventBinderMap.GetOrAdd(eventType);
}

// The member pointer picks the field to compare, so removal by reference and by callback share one
// search. Without a match the list stays as it is.
template <class T>
void RemoveFirstWith(const std::string& eventType, T EventLisenerData::* field, const T& value) {
    auto& listeners = ListenersOf(eventType);
    const auto found = std::ranges::find_if(listeners, [&](const auto& listener) { return listener.*field == value; });
    if (found != listeners.end()) {
        listeners.erase(found);
    }
}

} // namespace

std::string EventDispatcher::AddEventListener(const std::string& eventType, EventDispatchAction callback,
                                              bool dispatchOnce) {
    if (eventType.empty()) {
        return {};
    }
    std::string listenerRef = engine::Guid::NewGuid().ToString();
    ListenersOf(eventType).push_back({std::move(callback), listenerRef, dispatchOnce});
    return listenerRef;
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const std::string& listenerRef) {
    RemoveFirstWith(eventType, &EventLisenerData::ListenerRef, listenerRef);
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const EventDispatchAction& callback) {
    RemoveFirstWith(eventType, &EventLisenerData::DispatchCallback, callback);
}

void EventDispatcher::DispatchEvent(const std::string& eventType, const Payload& payload) {
    const auto& listeners = ListenersOf(eventType);
    for (int i = engine::CountOf(listeners) - 1; i >= 0; --i) {
        // A call may remove several listeners and leave i past the end. If the call at index 2
        // removes all three, the count is 0 and the indexes 1 and 0 are skipped.
        if (i >= engine::CountOf(listeners)) {
            continue;
        }
        const EventLisenerData listener = listeners[i]; // A copy, as the call may change the list.
        listener.DispatchCallback(eventType, payload);
        if (listener.DispatchOnce) {
            RemoveEventListener(eventType, listener.DispatchCallback);
        }
    }
}

int EventDispatcher::EventListenerCountByType(const std::string& eventType) {
    return engine::CountOf(ListenersOf(eventType));
}

} // namespace Harrowick::Module::Core::EventSystem
