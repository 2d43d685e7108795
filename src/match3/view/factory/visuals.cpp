/*
 * Turns a template path into a scene object ready for use. MakeCopy fetches and detaches the copy,
 * MakeVisual builds on it and clears what an earlier use may have changed, and Wrap adds a holder,
 * so that the place on the board and the visual's own scale and offset stay apart.
 */
#include "match3/view/factory/visuals.h"

#include "core/extensions/custom_extension.h"
#include "fx/actions/custom_action_extension.h"
#include "match3/view/asset_utility.h"

namespace match3 {

Ref<SceneObject> MakeCopy(std::string_view path) {
    const Ref<SceneObject> copy = AssetUtility::InstantiatePrefab(path);
    if (!copy)
        throw engine::TemplateError(fmt::format("No template \"{}{}\"", AssetUtility::kRoot, path));
    copy->SetParent(nullptr, false);
    return copy;
}

Ref<SceneObject> MakeVisual(std::string_view path, std::string name, float scale) {
    const Ref<SceneObject> visual = MakeCopy(path);
    visual->SetName(std::move(name));
    CustomExtension::SetAlpha(visual, 1);
    visual->SetLocalPosition(Vector3(0));
    visual->SetLocalScale({scale, scale, 1});
    visual->SetLocalEulerAngles(Vector3(0));
    CustomActionExtension::StopAllActions(visual);
    return visual;
}

Ref<SceneObject> Wrap(std::string name, const Ref<SceneObject>& visual, Vector2 place) {
    const Ref<SceneObject> holder = SceneObject::Create(std::move(name));
    holder->SetLocalPosition({place, 0});
    visual->SetParent(holder, false);
    return holder;
}

} // namespace match3
