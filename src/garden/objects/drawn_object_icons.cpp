/*
 * Turns garden objects into still pictures, either inside a panel's container or loose in the
 * world. The panel routes first ask KeepOrClear whether the right icon is already there, then
 * create a copy and hand it to BecomeIconIn, which strips it, hangs it under a new anchor object
 * and fits it to the container. The asynchronous routes read the pictures ahead, and as the
 * container may vanish or be filled during a wait, it is checked again afterwards.
 * DestroyDrawnObject_UI_Icon undoes the work by removing the anchor with the icon beneath it.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/taps/component_drawn_object_need_energy_tag.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "fx/components/component_base_anim_tween.h"
#include "fx/components/component_burst_to_target.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/components/component_rotates_with_movement.h"
#include "fx/tween/game_tween.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/life/component_life_particle.h"
#include "garden/creatures/shadow_companion.h"
#include "garden/extras/charge_visualizers.h"
#include "ui/framework/pictures_ahead.h"

namespace {

template <class Part>
void DestroyAll(const Ref<SceneObject>& root) {
    for (const Ref<Part>& part : root->GetComponentsInChildren<Part>(true))
        engine::DestroyNow(part);
}

// Switches off the whole scene object that carries the part, whereas DestroyAll removes just the
// component and leaves its object showing.
template <class Part>
void HideAll(const Ref<SceneObject>& root) {
    for (const Ref<Part>& part : root->GetComponentsInChildren<Part>(true))
        part->Object()->SetActive(false);
}

// What no icon has: particles, a shadow, or a life particle's urge to fly off.
void StripEffects(const DrawnObject& icon) {
    Globals::RemoveAllParticleSystemsFrom(icon.Root());
    for (const auto& shadow : icon.Root()->GetComponentsInChildren<ShadowCompanion>(true)) {
        shadow->Object()->SetActive(false);
        Destroy(shadow->Object());
    }
    if (icon.HasCategory(CategoryID::LifeParticles)) {
        DestroyAll<Component_LifeParticle>(icon.Root());
        DestroyAll<Component_BurstToTarget>(icon.Root());
    }
}

// Gives the icon that the container shows when it is the one wanted, and otherwise empties the container.
Ref<DrawnObject> KeepOrClear(Component_Overlay_DrawnObjectIcon& container, const std::string& name) {
    if (!container.HasDrawnObject())
        return nullptr;
    const Ref<DrawnObject> shown = container.m_drawnObject;
    // An icon whose anchor has lost its parent is already on its way out, so it is not reused even
    // when the name matches.
    const bool isOnShow = shown->Icon_SuperRootForAnchor && shown->Icon_SuperRootForAnchor->Parent();
    if (isOnShow && container.PrefabNameOfDrawnObject() == name)
        return shown;
    shown->DestroyDrawnObject_UI_Icon();
    return nullptr;
}

// An icon that comes in its own time, such as one on the heads-up display, waits for the readers to read its
// pictures, so that the frame that shows it need not read them itself; but not for long, as a panel waits.
Task<> ReadIconPicturesAhead(std::string name) {
    // An unknown name has no pictures to read, so the task ends without waiting.
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    if (!definition)
        co_return;
    pictures_ahead::ReadNamedBy(definition->PrefabName);
    co_await pictures_ahead::WaitUntilReadNamedBy(definition->PrefabName);
}

} // namespace

Ref<DrawnObject> DrawnObject::CreateIcon_ForUI(const std::string& name,
                                               const Ref<Component_Overlay_DrawnObjectIcon>& container,
                                               bool anchorToBottomOfBounds, bool removeParticleSystems) {
    return CreateIcon_ForUI(name, {container, anchorToBottomOfBounds, removeParticleSystems});
}

// Returns null without a container, and also when creation fails. The icon is declared outside the
// lambda so that its result outlives the contained run.
Ref<DrawnObject> DrawnObject::CreateIcon_ForUI(const std::string& name, const IconOptions& options) {
    Ref<DrawnObject> icon;
    if (!options.container)
        return icon;
    engine::RunContained("an object's icon", [&] {
        icon = KeepOrClear(*options.container, name);
        if (icon)
            return;
        // A name without a definition still gets a picture, as a temporary object of size 1 by 1.
        const bool isKnown = MatchObjectDefinition::ContainsKey(name);
        if (const auto copy =
                isKnown ? Create(name, nullptr, kParticleZPush, false) : CreateTemporaryObject(name, 1, 1, nullptr))
            icon = copy->BecomeIconIn(name, options);
    });
    return icon;
}

// Takes its arguments by value, because a reference could dangle once the coroutine has been
// suspended.
Task<Ref<DrawnObject>> DrawnObject::CreateIcon_ForUIAsync(std::string name,
                                                          Ref<Component_Overlay_DrawnObjectIcon> container,
                                                          bool anchorToBottomOfBounds, bool removeParticleSystems) {
    const IconOptions options{container, anchorToBottomOfBounds, removeParticleSystems};
    // Neither case has anything to wait for: the direct route returns null for a missing container
    // and makes a temporary object for an unknown name.
    if (!container || !MatchObjectDefinition::ContainsKey(name))
        co_return CreateIcon_ForUI(name, options);
    try {
        if (const Ref<DrawnObject> shown = KeepOrClear(*container, name))
            co_return shown;
        co_await ReadIconPicturesAhead(name);
        // The panel may have closed during the wait, and then loading a copy would be wasted.
        if (!container)
            co_return nullptr;
        const Ref<DrawnObject> copy = co_await CreateAsync(name, nullptr, kParticleZPush, false);
        co_return copy ? copy->BecomeIconIn(name, options) : nullptr;
    } catch (...) {
        // A failure ends here, so the awaiting caller gets null rather than an exception.
        engine::LogException(std::current_exception(), "an object's icon");
    }
    co_return nullptr;
}

// Such an icon, as the treasure inside a loot orb, comes in its own time too, and is read first as one on the display.
Task<Ref<DrawnObject>> DrawnObject::CreateIcon_ForInWorldAsync(std::string name) {
    Ref<DrawnObject> icon;
    // Not from the pool: a stripped life particle could never go back into it.
    if (MatchObjectDefinition::ContainsKey(name)) {
        co_await ReadIconPicturesAhead(name);
        icon = co_await CreateAsync(name, nullptr, kParticleZPush, false);
    } else {
        icon = CreateTemporaryObject(name, 1, 1, nullptr);
    }
    if (icon) {
        // There is no container here, so the options are empty. That is why only StripEffects
        // follows: StripForIcon reads a setting from the container.
        icon->InitAsIcon({});
        StripEffects(*icon);
    }
    co_return icon;
}

// Expects a freshly created copy and takes charge of it: the copy either ends up in the container
// or, if the container has gone, is destroyed and null is returned.
Ref<DrawnObject> DrawnObject::BecomeIconIn(const std::string& name, const IconOptions& options) {
    InitAsIcon(options);
    const Ref<Component_Overlay_DrawnObjectIcon> container = options.container;
    if (!container) {
        Destroy(m_root);
        return nullptr;
    }
    // Another icon may have been put there while this one's template was loading.
    if (container->HasDrawnObject())
        container->m_drawnObject->DestroyDrawnObject_UI_Icon();
    // Reads the container back from the icon options in the extras, so InitAsIcon has to come
    // first.
    StripForIcon();

    m_root->SetLayerRecursively(container->Object()->Layer());
    Icon_SuperRootForAnchor = SceneObject::Create("SuperRootForAnchor", container->Object());
    Icon_SuperRootForAnchor->SetLayer(engine::Layers::kUI);
    Icon_SuperRootForAnchor->AddComponent<engine::RectTransform>();
    // The anchor takes the place in the panel, while the object below it starts from a neutral
    // position and scale, whatever it had in the garden.
    m_root->SetParent(Icon_SuperRootForAnchor, false);
    m_root->SetLocalPosition(Vector3(0));
    m_root->SetLocalScale(Vector3(1));

    std::vector<Ref<engine::Image>> images;
    std::vector<Ref<engine::RigGraphic>> rigs;
    // The conversion fills both lists and the fit then measures by them, so the two calls cannot
    // change places.
    Globals::ChangeSpriteRenderToImageAndSetLayer(this, container, images, rigs);
    container->FitDrawnObjectIntoBound(this, options.anchorToBottomOfBounds, images, rigs);
    PrefabName = name;
    return this;
}

void DrawnObject::StripForIcon() {
    StripEffects(*this);
    if (m_baseAnimComponent) {
        m_baseAnimComponent->IsDrawnObjectIcon = true;
        // The flag above is set for each icon with this component, but the animation stops only
        // where the container asks for it.
        if (ExtrasOrNone()._iconOptions.container->disableBaseTween)
            m_baseAnimComponent->DisableAnim();
    }
    DestroyAll<engine::SortingGroup>(m_root);
    HideAll<TapsLeft_Visualizer>(m_root);
    HideAll<Component_DoubleSpring>(m_root);
    DestroyAll<Component_RotatesWithMovement>(m_root);
    DestroyAll<SpawnVisualizer>(m_root);
    // A press on the garden must not find a picture in a panel.
    DestroyAll<engine::Collider>(m_root);
    if (!Definition->PrefabName.starts_with("SideJob"))
        return;
    // The tag's direct children are switched off one by one as well, so turning on the tag's own
    // object would not bring them back.
    if (const auto tag = m_root->GetComponentInChildren<Component_DrawnObjectNeedEnergyTag>(true)) {
        tag->Object()->SetActive(false);
        for (const Ref<SceneObject>& child : tag->Object()->Children())
            child->SetActive(false);
    }
}

// Unregisters the icon first, then removes its anchor. Without an anchor it stops after the
// bookkeeping, and no scene object is destroyed.
void DrawnObject::DestroyDrawnObject_UI_Icon() {
    GameTween::StopTweensOn(this);
    GuidMap.Remove({m_guid, this});
    m_destroyedProperly = true;
    if (!Icon_SuperRootForAnchor)
        return;
    Icon_SuperRootForAnchor->SetActive(false);
    // Detaching at once is what tells KeepOrClear that this icon is no longer on show.
    Icon_SuperRootForAnchor->SetParent(nullptr);
    Destroy(Icon_SuperRootForAnchor);
}
