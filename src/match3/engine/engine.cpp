#include "match3/engine/engine.h"

namespace match3 {

Ref<Engine> Engine::Instance() {
    if (!s_instance) {
        s_instance = SceneObject::Create("Engine")->AddComponent<Engine>();
    }
    return s_instance;
}

} // namespace match3
