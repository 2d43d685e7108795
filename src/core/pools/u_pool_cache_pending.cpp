/*
 * Reports each pop and push as pending; the pops return an empty reference, and the push leaves
 * its object untouched.
 */
#include "core/pools/u_pool_cache.h"

#include "engine/core/pending.h"

Ref<Cell> UPoolCache::PopCell(const std::string&) {
    engine::Pending("garden: cell and life-particle pools");
    return {};
}

Ref<DrawnObject> UPoolCache::PopLifeParticle(const std::string&) {
    engine::Pending("garden: cell and life-particle pools");
    return {};
}

void UPoolCache::PushLifeParticle(const Ref<DrawnObject>&) {
    engine::Pending("garden: cell and life-particle pools");
}
