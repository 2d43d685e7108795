/*
 * Lends out copies of a template and takes them back for reuse. A new copy records its renderers'
 * look, and each Get restores that look before waking the object. Release silences the object,
 * moves it below the pool and puts it on a stack. The isInPool flag ties the two halves together
 * and keeps a copy from being stacked twice.
 */
#include "match3/view/pools/game_object_pool.h"

#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/actions/custom_action_extension.h"

namespace match3 {

REGISTER_COMPONENT(PooledObj);

void PooledObj::Describe(Fields& fields) {
    fields.Add("resource", resource);
    fields.Add("place", place);
    fields.Add("scriptIsDynamicAdded", scriptIsDynamicAdded);
}

void PooledObj::Get() {
    // A delayed return compares this count with the one it noted, so it must rise with each use.
    ++m_useCount;
    for (const Look& look : m_looks) {
        // A renderer may have been destroyed by a user since the cache was made.
        if (!look.renderer)
            continue;
        look.renderer->SetColor(look.color);
        look.renderer->SetMaterial(look.material);
        look.renderer->SetSortingLayer(look.sortingLayer);
        look.renderer->SetSortingOrder(look.sortingOrder);
        look.renderer->Object()->SetLocalPosition(look.position);
    }
    SetAnimationsState(true);
    // Look and rigs are put right before this, so the object does not wake in its last user's
    // state.
    Object()->SetActive(true);
    PlayParticles();
    isInPool = false;
}

void PooledObj::Release() {
    // Actions and tweens left running would go on changing the object while it waits or serves its
    // next user.
    CustomActionExtension::StopAllActions(Object());
    engine::Tweens::KillOn(Object());
    Object()->SetActive(false);
    isInPool = true;
}

void PooledObj::PlayParticles() {
    for (const Ref<engine::ParticleSystem>& particles : m_cachedParticles) {
        if (!particles)
            continue;
        particles->emissionEnabled = true;
        particles->Play(false);
    }
}

void PooledObj::SetAnimationsState(bool enable) {
    for (const Ref<engine::Rig>& rig : m_cachedSkeletalAnim) {
        if (rig)
            rig->frozen = !enable;
    }
}

void PooledObj::UpdateCache() {
    m_cachedSkeletalAnim = GetComponentsInChildren<engine::Rig>(true);
    m_cachedParticles = GetComponentsInChildren<engine::ParticleSystem>(true);
    // Emptied first, so that a second call replaces the recorded looks instead of adding to them.
    m_looks.clear();
    for (const Ref<engine::Renderer>& renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        m_looks.push_back({renderer, renderer->Object()->LocalPosition(), renderer->GetColor(), renderer->GetMaterial(),
                           renderer->GetSortingLayer(), renderer->GetSortingOrder()});
    }
}

// A count of zero or less makes nothing, so callers may pass a plain difference.
void GameObjectPool::PreLoad(int count) {
    for (int i = 0; i < count; ++i)
        Release(CreateOneInstance());
}

Ref<PooledObj> GameObjectPool::CreateOneInstance() {
    const Ref<PooledObj> instance = Instantiate(prefab, Object());
    instance->pool = this;
    // Must run while the copy is still untouched, because what is recorded here is what each later
    // Get restores.
    instance->UpdateCache();
    ++m_countAll;
    return instance;
}

Ref<PooledObj> GameObjectPool::Get() {
    Ref<PooledObj> instance;
    // The pop also follows a successful take, so the instance leaves the stack. Entries whose
    // object is gone are discarded on the way: with a live one below a dead one, both are popped
    // and the live one is used.
    for (; !instance && !m_stack.empty(); m_stack.pop_back())
        instance = m_stack.back();
    if (!instance)
        instance = CreateOneInstance();

    // Its last user may have left it in any state.
    const Ref<SceneObject> object = instance->Object();
    const Ref<SceneObject> fresh = prefab->Object();
    object->SetName(fresh->Name());
    object->SetLocalPosition(fresh->LocalPosition());
    object->SetLocalRotation(fresh->LocalRotation());
    object->SetLocalScale(fresh->LocalScale());
    if (object->Layer() != fresh->Layer())
        object->SetLayerRecursively(fresh->Layer());
    // Comes last, so the object wakes with its name, place and layer already reset. It is still
    // below the pool's object until the caller moves it.
    instance->Get();
    return instance;
}

void GameObjectPool::Release(const Ref<PooledObj>& element) {
    if (!element || element->isInPool)
        return;
    element->Release();
    element->Object()->SetParent(Object(), false);
    m_stack.push_back(element);
}

void GameObjectPool::CutOff(int count) {
    if (count < 1)
        Destroy(Object());
    // With 8 free and a count of 5, three are destroyed. Instances in use are not on the stack and
    // are left alone here.
    for (; CountInactive() > std::max(count, 0); m_stack.pop_back()) {
        if (m_stack.back())
            Destroy(m_stack.back()->Object());
    }
}

void GameObjectPool::RecycleActiveChild() {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        // Inactive children are passed over: they are the free instances and, where the manager
        // made one, the template copy.
        if (child->IsActive())
            Release(child->GetComponent<PooledObj>());
    }
}

} // namespace match3
