#include "core/pools/u_pool_cache.h"

UPoolCache::UPoolCache() : rootContainer(SceneObject::Create("PoolCache")) {
    rootContainer->KeepAcrossScenes();
}

void UPoolCache::SceneChangeCleanup() {
    if (m_cells)
        m_cells->RecycleAll();
    if (m_lifeParticles)
        m_lifeParticles->RecycleAll();
}
