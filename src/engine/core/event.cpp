/*
 * Holds the listener list of an event as a shared vector that is copied on write. `CallAll` takes
 * a second reference to the list while it runs, and `Edit`, which the changing methods go through,
 * makes a copy when it sees one. A listener can therefore subscribe or unsubscribe during a raise
 * without upsetting the loop; the change shows from the next raise on, so a listener just removed
 * may still be called once.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

void EventBase::UnsubscribeAll(const Ref<const Tracked>& receiver) {
    std::erase_if(Edit(), [&](const Listener& listener) { return listener.receiver.Id() == receiver.Id(); });
}

bool EventBase::HasListeners() const {
    // Dead listeners stay in the list until a sweep, so a list that is not empty proves nothing.
    return m_listeners && !std::ranges::all_of(*m_listeners, &Listener::IsDead);
}

void EventBase::Add(const AnyRef& receiver, Key key, Call call) {
    auto& listeners = Edit();
    // Sweeping only when full keeps subscribing cheap for events with thousands of listeners.
    if (listeners.size() == listeners.capacity())
        std::erase_if(listeners, std::mem_fn(&Listener::IsDead));
    listeners.push_back({receiver, key, std::move(call)});
}

void EventBase::RemoveLast(const AnyRef& receiver, Key key) {
    auto& listeners = Edit();
    // Searches from the back, so of two equal subscriptions the later one goes and the earlier
    // keeps its place.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.receiver.Id() == receiver.Id() && listener.key == key;
    });
    // `base()` points one element past the one found, so the iterator is advanced first.
    if (last != listeners.rend())
        listeners.erase(std::next(last).base());
}

void EventBase::CallAll(void* arguments, bool untilThrow) const {
    const auto snapshot = m_listeners;
    if (!snapshot)
        return;
    for (const Listener& listener : *snapshot) {
        // Tested right before the call, because an earlier listener of this raise may have
        // destroyed the receiver.
        if (listener.IsDead())
            continue;
        const auto pin = listener.receiver.Pin();
        if (untilThrow) {
            listener.call(arguments);
            continue;
        }
        try {
            listener.call(arguments);
        } catch (...) {
            // Null if the listener destroyed its own receiver, whose type can then no longer be
            // read.
            const Tracked* receiver = listener.receiver.Memory();
            LogException(std::current_exception(),
                         receiver ? "a listener of " + ReadableName(typeid(*receiver)) : "an event listener");
        }
    }
}

std::vector<EventBase::Listener>& EventBase::Edit() {
    if (!m_listeners)
        m_listeners = std::make_shared<std::vector<Listener>>();
    if (m_listeners.use_count() > 1)
        m_listeners = std::make_shared<std::vector<Listener>>(*m_listeners);
    return *m_listeners;
}

} // namespace engine
