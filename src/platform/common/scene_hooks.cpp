/*
 * Passes frame and pause events on to plain classes and keeps a component for routines that
 * outlive scenes. Listeners are added through static methods to the lists of one shared
 * SceneAttachment, whose Update and OnApplicationPause call them.
 */
#include "platform/common/scene_hooks.h"

#include <malloc.h>

namespace Qelm {

REGISTER_COMPONENT(LowMemoryRelease);

Ref<SystemMonoEvent> SystemMonoEvent::Instance() {
    // Once the component was destroyed, the flag keeps a late caller from making a new one.
    if (!_instance && !_isApplicationQuit)
        _instance = CreatePersistentObject("SystemMonoEvent")->AddComponent<SystemMonoEvent>();
    return _instance;
}

void SceneAttachment::AddUpdateListener(Delegate<> callback) {
    AddOnce(GetInstance()->_updateListeners, std::move(callback));
}

void SceneAttachment::RemoveUpdateListener(const Delegate<>& callback) {
    if (const auto attachment = GetInstance())
        std::erase(attachment->_updateListeners, callback);
}

void SceneAttachment::AddPauseListener(Delegate<bool> callback) {
    AddOnce(GetInstance()->_pauseListeners, std::move(callback));
}

void SceneAttachment::RemovePauseListener(const Delegate<bool>& callback) {
    if (const auto attachment = GetInstance())
        std::erase(attachment->_pauseListeners, callback);
}

void SceneAttachment::Update() {
    // Walks a copy, so a listener may add or remove listeners while it runs. One removed during
    // the walk is still called this time.
    for (const auto& listener : std::vector(_updateListeners))
        engine::RunContained("an update listener", listener);
}

void SceneAttachment::OnApplicationPause(bool paused) {
    for (const auto& listener : std::vector(_pauseListeners))
        engine::RunContained("a pause listener", [&] { listener(paused); });
}

void LowMemoryRelease::OnLowMemory() {
    // An asset is freed with its last holder, so what is left to do is to hand the freed pages back.
    malloc_trim(0);
}

} // namespace Qelm
