/*
 * Reports the fixtures' operations as pending; no rig is looked up, no model is kept and no child
 * is switched.
 */
#include "match3/view/board/fixture_views.h"

#include "engine/core/pending.h"

namespace match3 {

const Ref<engine::Rig>& RiggedView::anim() {
    engine::Pending("match3: views");
    // The result is a reference, so it needs an object that outlives the call; this empty one is
    // shared by all callers.
    static Ref<engine::Rig> neutral{};
    return neutral;
}

void RiggedView::UpdateSkin(std::string_view) {
    engine::Pending("match3: views");
}

void RiggedView::ShowAnim(std::string_view, bool, float) {
    engine::Pending("match3: views");
}

void BorderView::UpdateView() {
    engine::Pending("match3: views");
}

void DyeRugView::SetModel(Shared<DyeRug>) {
    engine::Pending("match3: views");
}

void DyeRugView::UpdateView() {
    engine::Pending("match3: views");
}

void PortalView::SetModel(const Ref<CellModel>&) {
    engine::Pending("match3: views");
}

} // namespace match3
