#pragma once

#include "engine/prelude.h"

#include <deque>

namespace Harrowick::Garden {

// Recycles copies of one template, which rest inactive under a container. The longest rested goes out first.
class ObjectPool {
public:
    ObjectPool(Ref<SceneObject> container, Ref<SceneObject> source, int countInit);

    // An active object; a new one when none is resting.
    Ref<SceneObject> Request();
    template <typename T>
    Ref<T> Request() {
        return Request()->GetComponent<T>();
    }
    void Return(const Ref<SceneObject>& object);

    const Ref<SceneObject> container;

private:
    Ref<SceneObject> m_source;
    std::deque<Ref<SceneObject>> objectsFree;
};

} // namespace Harrowick::Garden
