/*
 * PoolDestroy calls engine::Pending and uses none of its arguments.
 */
#include "match3/model/views/object_pool.h"

#include "engine/core/pending.h"

namespace match3 {

void ObjectPool::PoolDestroy(const Ref<SceneObject>&, float, const std::string&) {
    engine::Pending("match3: object pool");
}

} // namespace match3
