/*
 * Meets each call on the two components by passing one shared label to engine::Pending, with the
 * arguments unused; GetMobByIndex has to give a result too, so an empty reference follows its
 * call.
 */
#include "match3/view/elements/fly_mob_platform.h"

#include "engine/core/pending.h"

namespace match3 {

void AlternateFlyMobPlatform::Describe(Fields&) {
    engine::Pending("match3: views");
}

void AlternateFlyMobPlatform::Init(bool) {
    engine::Pending("match3: views");
}

void AlternateFlyMobPlatform::AddMob(const Shared<ElementModel>&) {
    engine::Pending("match3: views");
}

Ref<SceneObject> AlternateFlyMobPlatform::GetMobByIndex(int) const {
    engine::Pending("match3: views");
    return {};
}

void FlyMobAnimParticleController::Describe(Fields&) {
    engine::Pending("match3: views");
}

void FlyMobAnimParticleController::OnShowFlyAnim(ElementColor, float) {
    engine::Pending("match3: views");
}

} // namespace match3
