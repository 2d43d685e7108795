/*
 * Creates the scene object that carries the services' routines on first use, and passes quitting
 * on as a pause.
 */
#include "services/module/scene_attachment.h"

namespace Harrowick::Module::SceneAttach {

Ref<SceneAttachment> SceneAttachment::GetInstance() {
    if (!s_instance && !isApplicationQuit) {
        const auto object = SceneObject::Create(OBJECT_NAME);
        // Without this a scene change would take the object away, and with it the running routines
        // and the subscriptions.
        object->KeepAcrossScenes();
        s_instance = object->AddComponent<SceneAttachment>();
    }
    return s_instance;
}

RoutineHandle SceneAttachment::AttachCoroutine(Routine routine) {
    // When quitting has left no instance, the caller gets an empty handle and the routine is not
    // run.
    const auto instance = GetInstance();
    return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void SceneAttachment::KillCoroutine(const RoutineHandle& handle) {
    if (!isApplicationQuit) {
        handle.Stop();
    }
}

void SceneAttachment::OnApplicationQuit() {
    // Set before the event, so that a subscriber asking for the instance cannot create a new one
    // during the quit.
    isApplicationQuit = true;
    PauseChanged.Raise(true);
}

} // namespace Harrowick::Module::SceneAttach
