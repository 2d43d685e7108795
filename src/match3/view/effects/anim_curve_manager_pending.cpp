/*
 * Passes "match3: views" to engine::Pending from the members defined here, and stores no flight,
 * moves no object and loads no template.
 */
#include "match3/view/effects/anim_curve_manager.h"

#include "engine/core/pending.h"

namespace match3 {

AnimCurveInfo::AnimCurveInfo(const Ref<SceneObject>&, float, float, float, float, float, float) {
    engine::Pending("match3: views");
}

void AnimCurveTemplate::Describe(Fields&) {
    engine::Pending("match3: views");
}

void AnimCurveTemplate::Update() {
    engine::Pending("match3: views");
}

void AnimCurveTemplate::Pose(const AnimCurveInfo&, float) const {
    engine::Pending("match3: views");
}

void AnimCurveManager::RegisterAnimCurveTemplate(std::string_view) {
    engine::Pending("match3: views");
}

void AnimCurveManager::CurveFlyTo(AnimCurveInfo, std::string_view) {
    engine::Pending("match3: views");
}

// Does not set `s_current`, so Current() is not filled from here.
void AnimCurveManager::OnCreated() {
    engine::Pending("match3: views");
}

} // namespace match3
