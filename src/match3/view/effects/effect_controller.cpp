/*
 * Makes effects from prefabs, places them and removes them after their time. The
 * ShowEffectAndDestroy overloads lead to DoShowEffectAndDestroy, at once or through a routine that
 * waits for the delay first. Effects go under gridEffectsHolder unless a parent is given, and
 * IsRunning judges by the children of the two holders. The remaining methods adjust or remove an
 * object that already exists.
 */
#include "match3/view/effect_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/render/line.h"
#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/view/asset_utility.h"

namespace match3 {

REGISTER_COMPONENT(EffectController);

void EffectController::Describe(Fields& fields) {
    fields.Add("uiEffectsHolder", uiEffectsHolder);
    fields.Add("gridEffectsHolder", gridEffectsHolder);
}

void EffectController::OnCreated() {
    s_current = this;
    gridEffectsHolder->SetLocalPosition({0, 0, -15});
}

// An effect that still waits for its delay, or that was put under another parent, does not count.
bool EffectController::IsRunning() const {
    return uiEffectsHolder->ChildCount() > 0 || gridEffectsHolder->ChildCount() > 0;
}

Ref<SceneObject> EffectController::ShowEffectAndDestroy(std::string_view path, Vector3 position, float delay,
                                                        float duration, float scale, Item parent,
                                                        std::string_view sortingLayer, float rotationZ) {
    // Only an undelayed call can give the caller the object; a delayed one returns null because
    // nothing exists yet.
    if (delay <= 0)
        return DoShowEffectAndDestroy(path, position, duration, scale, parent, sortingLayer, rotationZ);
    // The texts are copied, since the caller's may be a temporary, such as a formatted name, that
    // is gone before the wait ends.
    StartRoutine(DelayShowEffectAndDestroy(std::string(path), position, delay, duration, scale, parent,
                                           std::string(sortingLayer), rotationZ));
    return nullptr;
}

Ref<SceneObject> EffectController::ShowEffectAndDestroy(std::string_view path, GridPosition cell, float delay,
                                                        float duration, float scale, Item parent) {
    return ShowEffectAndDestroy(path, Vector3(cell.col, cell.row, 0), delay, duration, scale, parent);
}

Routine EffectController::DelayShowEffectAndDestroy(std::string path, Vector3 position, float delay, float duration,
                                                    float scale, Ref<SceneObject> parent, std::string sortingLayer,
                                                    float rotationZ) {
    co_await WaitSeconds(delay);
    DoShowEffectAndDestroy(path, position, duration, scale, parent, sortingLayer, rotationZ);
}

// Particles follow the scale of their object, and a pool hands its objects out at the template's scale again.
Ref<SceneObject> EffectController::DoShowEffectAndDestroy(std::string_view path, Vector3 position, float duration,
                                                          float scale, Item parent, std::string_view sortingLayer,
                                                          float rotationZ) {
    const Ref<SceneObject> effect = AssetUtility::InstantiatePrefab(path);
    if (!effect)
        return nullptr;
    effect->SetParent(parent ? parent : gridEffectsHolder, false);
    effect->SetLocalPosition(position);
    // Multiplies, so that the scale set in the prefab is kept: a prefab at 0.5 shown with scale 2
    // ends at 1.
    effect->SetLocalScale(effect->LocalScale() * scale);
    // kNoRotation is a marker and not an angle: it leaves the prefab's own rotation in place.
    if (rotationZ != kNoRotation)
        effect->SetLocalEulerAngles({0, 0, rotationZ});
    if (const auto rig = sortingLayer.empty() ? nullptr : effect->GetComponentInChildren<engine::Rig>())
        rig->SetSortingLayer(sortingLayer);
    // With a duration of 0 the effect stays until its caller removes it or the object it hangs on
    // goes, as the flying effects do.
    if (duration > 0)
        CustomActionExtension::RunActions(effect, KDelayTime(duration), KDestroy());
    return effect;
}

// The float is ignored, so a caller cannot put off the removal with it.
void EffectController::DestroyEffect(Item effect, float) {
    AssetUtility::PoolDestroy(effect);
}

void EffectController::ScaleParticle(Item object, float scale) {
    for (const auto& particles : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Leaves out the system on the object itself and scales those below it. The factor is
        // applied to the current size, so calling twice with 2 makes particles four times as
        // large.
        if (particles->Object() != object)
            particles->startSize *= scale;
    }
}

// Call it once the item is in its place: clearing drops the points recorded so far, which would
// otherwise draw a streak from the old position.
void EffectController::TrailRendererBugFix(Item effect) {
    if (!effect)
        return;
    for (const auto& trail : effect->GetComponentsInChildren<engine::Trail>(true))
        trail->Clear();
}

void EffectController::SetLayerRecursively(Item object, int layer) {
    if (object)
        object->SetLayerRecursively(layer);
}

} // namespace match3
