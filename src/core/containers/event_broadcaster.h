#pragma once

#include "engine/core/ref.h"
#include "engine/values/ordered_map.h"

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

// Lists of listeners by event key. A listener is a method `void (const T& key, const std::any& data)` of a tracked
// object, and is listed once however often it is added. An exception from one ends the firing.
template <class T>
class EventBroadcaster {
public:
    template <class Receiver, class Method>
    void AddListener(const T& eventType, Receiver* receiver, Method callBack) {
        std::vector<Listener>& listeners = m_listeners.GetOrAdd(eventType);
        if (std::ranges::none_of(listeners, Matching(receiver, callBack)))
            listeners.push_back({receiver, callBack, engine::Bind(receiver, callBack)});
    }

    template <class Receiver, class Method>
    void RemoveListener(const T& eventType, Receiver* receiver, Method callBack) {
        if (std::vector<Listener>* listeners = m_listeners.Find(eventType))
            std::erase_if(*listeners, Matching(receiver, callBack));
    }

    // Works on a copy of the list, so listeners may come and go meanwhile.
    void FireListeners(const T& eventType, const std::any& optionalData = {}) const {
        for (const Listener& listener : m_listeners.Get(eventType))
            listener.call(eventType, optionalData);
    }

    void ResetListeners() { m_listeners.Clear(); }

private:
    struct Listener {
        engine::Ref<const engine::Tracked> receiver;
        std::any method;
        std::function<void(const T&, const std::any&)> call;
    };

    template <class Method>
    static auto Matching(const engine::Tracked* receiver, Method method) {
        return [=](const Listener& listener) {
            const Method* listed = std::any_cast<Method>(&listener.method);
            return listener.receiver == receiver && listed && *listed == method;
        };
    }

    engine::OrderedMap<T, std::vector<Listener>> m_listeners;
};

// For a class that owns a broadcaster and offers its operations as its own.
template <class T>
class IListenable {
public:
    virtual ~IListenable() = default;
    virtual EventBroadcaster<T>& Broadcaster() = 0;

    template <class Receiver, class Method>
    void AddListener(const T& eventType, Receiver* receiver, Method callBack) {
        Broadcaster().AddListener(eventType, receiver, callBack);
    }
    template <class Receiver, class Method>
    void RemoveListener(const T& eventType, Receiver* receiver, Method callBack) {
        Broadcaster().RemoveListener(eventType, receiver, callBack);
    }
    void FireListeners(const T& eventType, const std::any& optionalData = {}) {
        Broadcaster().FireListeners(eventType, optionalData);
    }
    void ResetListeners() { Broadcaster().ResetListeners(); }
};
