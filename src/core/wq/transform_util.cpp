/*
 * Searches the object tree, clears children and writes positions by axis. Both searches return
 * null when nothing matches. The header's position setters, adders and swaps all end in Set, which
 * reads the current position in the same space that it writes.
 */
#include "core/wq/transform_util.h"

#include "engine/scene/world.h"

namespace WqKit::Utils {

Ref<SceneObject> TransformUtil::FindSubChild(Object parent, std::string_view childName) {
    if (!parent)
        return nullptr;
    const auto children = parent->Children();
    for (const Ref<SceneObject>& child : children) {
        if (child->Name() == childName)
            return child;
    }
    // Reached only when no direct child matches. The search then finishes one child's subtree
    // before it enters the next, so a deep match under the first child beats a shallower one under
    // the second.
    for (const Ref<SceneObject>& child : children) {
        if (Ref<SceneObject> found = FindSubChild(child, childName))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> TransformUtil::Find(std::string_view name) {
    if (Ref<SceneObject> active = engine::World::Find(name))
        return active;
    // Splits off the root's name only: "A/B/C" gives "A" and "B/C", and the rest is looked up from
    // that root. The first root of that name decides the result, even when the rest is not found
    // under it.
    const auto path = engine::SplitN(name, '/', 2);
    for (const Ref<SceneObject>& root : engine::World::Roots()) {
        if (root->Name() == path[0])
            return path.size() == 1 ? root : root->Find(path[1]);
    }
    return nullptr;
}

void TransformUtil::RemovePartChildren(Object parent, const std::vector<Ref<SceneObject>>& exceptChildren) {
    if (!parent)
        return;
    const auto children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (engine::Contains(exceptChildren, *child))
            continue;
        (*child)->SetParent(nullptr, false);
        Destroy(*child);
    }
}

void TransformUtil::Set(Object t, Vector3 values, Axes axes, bool local) {
    // The mask picks each component: true takes the new value, false keeps the current one.
    // Setting only x to 9 on (1, 2, 3) gives (9, 2, 3), so the zeros that callers pass for other
    // axes are ignored.
    const Vector3 position = glm::mix(Get(t, local), values, axes);
    if (local)
        t->SetLocalPosition(position);
    else
        t->SetPosition(position);
}

void TransformUtil::Swap(Object t1, Object t2, Axes axes, bool local) {
    // Both positions are read before either is written; otherwise the second object would get back
    // its own position.
    const Vector3 first = Get(t1, local);
    const Vector3 second = Get(t2, local);
    Set(t1, second, axes, local);
    Set(t2, first, axes, local);
}

} // namespace WqKit::Utils
