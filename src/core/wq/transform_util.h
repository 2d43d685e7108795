#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

namespace WqKit::Utils {

// Moves, parents, finds and clears objects. `local` chooses between the parent's space and the world.
class TransformUtil {
public:
    using Object = const Ref<SceneObject>&;

    static void AddChild(Object parent, Object child, bool worldPositionStays = false) {
        child->SetParent(parent, worldPositionStays);
    }

    static void SetPositionX(Object t, float value, bool local) { Set(t, {value, 0, 0}, {1, 0, 0}, local); }
    static void SetPositionY(Object t, float value, bool local) { Set(t, {0, value, 0}, {0, 1, 0}, local); }
    static void SetPositionZ(Object t, float value, bool local) { Set(t, {0, 0, value}, {0, 0, 1}, local); }
    static void SetPositionXY(Object t, float x, float y, bool local) { Set(t, {x, y, 0}, {1, 1, 0}, local); }
    static void AddPositionX(Object t, float delta, bool local) { Move(t, {delta, 0, 0}, local); }
    static void AddPositionY(Object t, float delta, bool local) { Move(t, {0, delta, 0}, local); }
    static void AddPositionZ(Object t, float delta, bool local) { Move(t, {0, 0, delta}, local); }
    static void AddPositionXY(Object t, float dx, float dy, bool local) { Move(t, {dx, dy, 0}, local); }
    static void SwapPosition(Object t1, Object t2, bool local) { Swap(t1, t2, {1, 1, 1}, local); }
    static void SwapPositionXY(Object t1, Object t2, bool local) { Swap(t1, t2, {1, 1, 0}, local); }

    // A direct child wins over anything deeper; otherwise each child's subtree is searched in turn.
    static Ref<SceneObject> FindSubChild(Object parent, std::string_view childName);
    // By name or path, also under inactive roots.
    static Ref<SceneObject> Find(std::string_view name);

    // The children leave their parent at once, though they are destroyed at the end of the frame.
    static void RemoveAllChildren(Object parent) { RemovePartChildren(parent, {}); }
    static void RemovePartChildren(Object parent, const std::vector<Ref<SceneObject>>& exceptChildren);

private:
    using Axes = glm::bvec3;

    static Vector3 Get(Object t, bool local) { return local ? t->LocalPosition() : t->Position(); }
    static void Set(Object t, Vector3 values, Axes axes, bool local);
    static void Move(Object t, Vector3 offset, bool local) { Set(t, Get(t, local) + offset, Axes(true), local); }
    static void Swap(Object t1, Object t2, Axes axes, bool local);
};

} // namespace WqKit::Utils

using WqKit::Utils::TransformUtil;
