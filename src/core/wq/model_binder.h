#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"

#include <any>
#include <string>
#include <vector>

namespace WqKit {

struct ModelPropChangedData {
    std::string propKey;
    std::any changeValue;
    float delay = 0; // seconds of game time
};

// The hub through which models announce a changed property and views hear of it, at once or after a delay: a goal
// counter, say, follows only when the collected piece has flown in. A listener is a method taking `const std::any&`.
class ModelBinder : public SingletonMono<ModelBinder> {
public:
    template <class Receiver, class Listener>
    static void BindProp(std::string_view key, Receiver* receiver, Listener listener) {
        if (const Ref<ModelBinder> binder = Instance())
            binder->m_listeners.GetOrAdd(key).Subscribe(receiver, std::move(listener));
    }

    // Undoes one BindProp.
    template <class Method>
    static void UnbindProp(std::string_view key, const engine::Tracked* receiver, Method listener) {
        const Ref<ModelBinder> binder = Instance();
        if (Listeners* listeners = binder ? binder->m_listeners.Find(key) : nullptr) {
            listeners->Unsubscribe(receiver, listener);
            if (!listeners->HasListeners())
                binder->m_listeners.Remove(key);
        }
    }

    static void OnPropChanged(std::string_view key, std::any value = {}, float delay = 0);
    static void OnPropChanged(ModelPropChangedData change);

private:
    using Listeners = Event<const std::any&>;

    void Update() override;
    void InvokeListeners(const ModelPropChangedData& change) const;

    engine::OrderedMap<std::string, Listeners> m_listeners;
    std::vector<ModelPropChangedData> m_delayedEvents;
};

} // namespace WqKit

using WqKit::ModelBinder, WqKit::ModelPropChangedData;
