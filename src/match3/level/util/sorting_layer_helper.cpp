/*
 * Walks the objects below a helper, giving each renderer the layer, the order if one is set, and
 * its own depth.
 */
#include "match3/level/util/sorting_layer_helper.h"

#include "core/wq/transform_util.h"
#include "engine/render/renderer.h"

namespace match3 {

constexpr float kDepthStep = 0.001f;

REGISTER_COMPONENT(SortingLayerHelper);

void SortingLayerHelper::Describe(Fields& fields) {
    fields.Add("SortingLayerName", SortingLayerName);
    fields.Add("SortingOrder", SortingOrder);
}

void SortingLayerHelper::Refresh() {
    int index = 0;
    ChangeSortingLayer(Object(), index);
}

void SortingLayerHelper::ChangeSortingLayer(const Ref<SceneObject>& object, int& index) const {
    if (const Ref<engine::Renderer> renderer = object->GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayer(SortingLayerName);
        // With `kKeepOrder` each renderer keeps the sorting order it has, so -1 cannot be given as
        // an order.
        if (SortingOrder != kKeepOrder)
            renderer->SetSortingOrder(SortingOrder);
        // `index` is shared by the whole walk and grows only at renderers, so depths run on from
        // one branch to the next: 0, then -0.001, then -0.002.
        TransformUtil::SetPositionZ(object, static_cast<float>(-index++) * kDepthStep, true);
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        if (!child->GetComponent<SortingLayerHelper>())
            ChangeSortingLayer(child, index);
    }
}

} // namespace match3
