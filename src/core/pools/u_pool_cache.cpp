/*
 * Creates one pool per kind of object on first use and passes requests on to it. The pools hang
 * their own roots under rootContainer, which therefore has to exist before the first pop.
 */
#include "core/pools/u_pool_cache.h"

#include "data/definitions/match_object_definition.h"
#include "garden/board/cell.h"
#include "garden/objects/drawn_object.h"

UPoolCache::UPoolCache() : rootContainer(SceneObject::Create("PoolCache")) {
    rootContainer->KeepAcrossScenes();
}

Ref<Cell> UPoolCache::PopCell(const std::string& templateName) {
    if (!m_cells)
        m_cells = std::make_unique<CacheObjList<Cell>>(2, 500);
    return m_cells->PopGo(templateName);
}

Ref<DrawnObject> UPoolCache::PopLifeParticle(const std::string& templateName) {
    if (!m_lifeParticles)
        m_lifeParticles = std::make_unique<CacheObjList<DrawnObject>>(1, 20, "Life_Particles");
    return m_lifeParticles->PopGo(templateName);
}

void UPoolCache::PushLifeParticle(const Ref<DrawnObject>& obj) {
    // The order matters: an icon is never offered to the pool, and the pool is checked before it
    // is used. Recycle answers false for a particle it does not hold, which is then destroyed.
    if (obj->IsIcon || !m_lifeParticles || !m_lifeParticles->Recycle(obj->Definition->PrefabName, obj))
        Destroy(obj->Root());
}

void UPoolCache::SceneChangeCleanup() {
    if (m_cells)
        m_cells->RecycleAll();
    if (m_lifeParticles)
        m_lifeParticles->RecycleAll();
}
