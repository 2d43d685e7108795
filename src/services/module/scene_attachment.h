#pragma once

#include "engine/prelude.h"

namespace Harrowick::Module::SceneAttach {

// The services' foothold in the scene: it runs their frame loops and tells them when the application leaves the screen.
// The platform framework has a separate one of the same name.
class SceneAttachment : public Component {
public:
    static constexpr const char* OBJECT_NAME = "_SceneAttachment";

    // None is made once the application is quitting.
    static Ref<SceneAttachment> GetInstance();

    static RoutineHandle AttachCoroutine(Routine routine);
    static void KillCoroutine(const RoutineHandle& handle);

    // With the pause state. Quitting counts as a last pause.
    Event<bool> PauseChanged;

protected:
    void OnApplicationPause(bool paused) override { PauseChanged.Raise(paused); }
    void OnApplicationQuit() override;

private:
    static inline Ref<SceneAttachment> s_instance;
    static inline bool isApplicationQuit = false;
};

} // namespace Harrowick::Module::SceneAttach
