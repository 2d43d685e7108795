#include "core/wq/model_binder.h"

namespace WqKit {

REGISTER_COMPONENT(ModelBinder);

void ModelBinder::OnPropChanged(std::string_view key, std::any value, float delay) {
    OnPropChanged(ModelPropChangedData{std::string(key), std::move(value), delay});
}

void ModelBinder::OnPropChanged(ModelPropChangedData change) {
    const Ref<ModelBinder> binder = Instance();
    if (!binder)
        return;
    if (change.delay > 0)
        binder->m_delayedEvents.push_back(std::move(change));
    else
        binder->InvokeListeners(change);
}

// Backwards, so that changes which listeners add are not counted down in this frame.
void ModelBinder::Update() {
    for (int i = engine::CountOf(m_delayedEvents) - 1; i >= 0; --i) {
        m_delayedEvents[i].delay -= Time::Delta();
        if (m_delayedEvents[i].delay > 0)
            continue;
        const ModelPropChangedData due = std::move(m_delayedEvents[i]);
        engine::RemoveAt(m_delayedEvents, i);
        InvokeListeners(due);
    }
}

void ModelBinder::InvokeListeners(const ModelPropChangedData& change) const {
    // A copy, since a listener may unbind the key's last listener.
    m_listeners.Get(change.propKey).Raise(change.changeValue);
}

} // namespace WqKit
