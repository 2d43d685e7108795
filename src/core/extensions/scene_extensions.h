#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Rig;
}

// Searches among an object's children. With `recursion`, each child's subtree comes before the next child.
class TransformExtension {
public:
    static Ref<SceneObject> GetChildByName(const Ref<SceneObject>& parent, std::string_view name,
                                           bool recursion = true);
    static std::vector<Ref<SceneObject>> GetChildrenByName(const Ref<SceneObject>& parent, std::string_view name,
                                                           bool recursion = true);
    static void GetChildrenByName(const Ref<SceneObject>& parent, std::string_view name,
                                  std::vector<Ref<SceneObject>>& list, bool recursion = true);
    // All of them, or those that `checkAction` accepts.
    static void DestoryAllChildren(const Ref<SceneObject>& parent, float delayDestoryTime = 0,
                                   const std::function<bool(const Ref<SceneObject>&)>& checkAction = {});
};

class SceneObjectExtension {
public:
    template <class T>
    using Check = std::type_identity_t<std::function<bool(const Ref<T>&)>>;

    // Appends each object's T, parents first. `addToListCheckFunc` may refuse a component, and
    // `goOnRecursionCheckFunc`, which is also asked about objects without one, the search below its object.
    template <class T>
    static void GetComponentsInChildrenByRecursion(const Ref<SceneObject>& obj, std::vector<Ref<T>>& saveList,
                                                   bool includeSelf, const Check<T>& addToListCheckFunc = {},
                                                   const Check<T>& goOnRecursionCheckFunc = {}) {
        if (includeSelf) {
            const Ref<T> component = obj->GetComponent<T>();
            if (component && (!addToListCheckFunc || addToListCheckFunc(component)))
                saveList.push_back(component);
            if (goOnRecursionCheckFunc && !goOnRecursionCheckFunc(component))
                return;
        }
        for (const Ref<SceneObject>& child : obj->Children())
            GetComponentsInChildrenByRecursion(child, saveList, true, addToListCheckFunc, goOnRecursionCheckFunc);
    }
};

class ColorExtension {
public:
    static Color GetNewColorWithDifferentAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
};

class SpineExtension {
public:
    // Between a rig in the world and one in a canvas, either way: the figure, its skin and its clip, which loops.
    static void CopyDataFrom(const Ref<engine::Rig>& target, const Ref<engine::Rig>& source);
};
