/*
 * Each method only calls `engine::Pending`, so no layer, order or depth is set here.
 */
#include "match3/level/util/sorting_layer_helper.h"

#include "engine/core/pending.h"

namespace match3 {

void SortingLayerHelper::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void SortingLayerHelper::Refresh() {
    engine::Pending("match3: level flow");
}

// `index` is left as the caller passed it.
void SortingLayerHelper::ChangeSortingLayer(const Ref<SceneObject>&, int&) const {
    engine::Pending("match3: level flow");
}

} // namespace match3
