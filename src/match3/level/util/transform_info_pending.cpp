/*
 * Each method only calls `engine::Pending`, so objects keep the placement they have.
 */
#include "match3/level/util/transform_info.h"

#include "engine/core/pending.h"

namespace match3 {

void TransformProperties::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void TransformProperties::SetTransformBaseProperties(const Ref<SceneObject>&) const {
    engine::Pending("match3: level flow");
}

// Nothing is read from the object, and the stored values stay unchanged.
void TransformProperties::SetPropertiesBaseTransform(const Ref<SceneObject>&) {
    engine::Pending("match3: level flow");
}

void TransformInfo::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void TransformInfo::SetTransformBaseScreen(bool) const {
    engine::Pending("match3: level flow");
}

// The component is neither entered in the manager's list nor placed.
void TransformInfo::OnEnabled() {
    engine::Pending("match3: level flow");
}

void TransformInfo::OnDisabled() {
    engine::Pending("match3: level flow");
}

// Creating the manager does not subscribe to changes of orientation here.
TransformInfoManager::TransformInfoManager() {
    engine::Pending("match3: level flow");
}

void TransformInfoManager::OrientationChanged(bool) {
    engine::Pending("match3: level flow");
}

} // namespace match3
