/*
 * Serves objects from the front of a queue and puts them back at the end; new copies pass through
 * Return too, which parents and deactivates them.
 */
#include "services/utils/object_pool.h"

namespace Harrowick::Garden {

ObjectPool::ObjectPool(Ref<SceneObject> container, Ref<SceneObject> source, int countInit)
    : container(std::move(container)), m_source(std::move(source)) {
    for (int made = 0; made < countInit; ++made)
        Return(Instantiate(m_source));
}

Ref<SceneObject> ObjectPool::Request() {
    // Empty references at the front are dropped first, as the code below dereferences what it
    // takes.
    while (!objectsFree.empty() && !objectsFree.front())
        objectsFree.pop_front();
    if (objectsFree.empty())
        Return(Instantiate(m_source));

    const Ref<SceneObject> object = objectsFree.front();
    objectsFree.pop_front();
    object->SetActive(true);
    return object;
}

void ObjectPool::Return(const Ref<SceneObject>& object) {
    objectsFree.push_back(object);
    object->SetParent(container);
    object->SetActive(false);
}

} // namespace Harrowick::Garden
