#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
}
class Component_ShakeWatcher;

// The garden's camera and what goes with it.
class CameraManager : public Component {
public:
    // Both are empty while there is no camera manager.
    static Ref<engine::Camera> Camera();
    static Ref<Component_ShakeWatcher> ShakeHandler();
};
