#include "core/extensions/scene_extensions.h"

#include "engine/rig/rig.h"

Ref<SceneObject> TransformExtension::GetChildByName(const Ref<SceneObject>& parent, std::string_view name,
                                                    bool recursion) {
    const auto matches = GetChildrenByName(parent, name, recursion);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Ref<SceneObject>> TransformExtension::GetChildrenByName(const Ref<SceneObject>& parent,
                                                                    std::string_view name, bool recursion) {
    std::vector<Ref<SceneObject>> matches;
    GetChildrenByName(parent, name, matches, recursion);
    return matches;
}

void TransformExtension::GetChildrenByName(const Ref<SceneObject>& parent, std::string_view name,
                                           std::vector<Ref<SceneObject>>& list, bool recursion) {
    if (!parent)
        return;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Name() == name)
            list.push_back(child);
        if (recursion)
            GetChildrenByName(child, name, list, true);
    }
}

void TransformExtension::DestoryAllChildren(const Ref<SceneObject>& parent, float delayDestoryTime,
                                            const std::function<bool(const Ref<SceneObject>&)>& checkAction) {
    const auto children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!checkAction || checkAction(*child))
            Destroy(*child, delayDestoryTime);
    }
}

void SpineExtension::CopyDataFrom(const Ref<engine::Rig>& target, const Ref<engine::Rig>& source) {
    target->SetData(source->Data());
    target->SetSkin(source->Skin());
    if (source->Current())
        target->Play(source->ClipName(), true);
}
