/*
 * Gives the arrival effect's methods bodies that only pass a label to engine::Pending;
 * target_collect_effect.cpp defines the same members, so a program links one or the other.
 */
#include "match3/view/goals/target_collect_effect.h"

#include "engine/core/pending.h"

namespace match3 {

Ref<engine::Rig> TargetCollectEffect::anim() const {
    engine::Pending("match3: views");
    return {};
}

void TargetCollectEffect::SetView(const Ref<SceneObject>&, TargetType) {
    engine::Pending("match3: views");
}

void TargetCollectEffect::ResetView() {
    engine::Pending("match3: views");
}

void TargetCollectEffect::ShowAnimCollected() {
    engine::Pending("match3: views");
}

void TargetCollectEffect::Bounce() {
    engine::Pending("match3: views");
}

} // namespace match3
