/*
 * Finds the rig below a fixture when it is first needed, and sets its skin, clip or visible child
 * from the model. SetModel draws at once, so DyeRugView needs a model that is not null, and a
 * later change of its colour needs a call of UpdateView.
 */
#include "match3/view/board/fixture_views.h"

#include "core/extensions/custom_extension.h"
#include "engine/rig/rig.h"
#include "match3/model/grid/cell_model.h"

namespace match3 {

REGISTER_COMPONENT(ConveyorView);
REGISTER_COMPONENT(Collection);

const Ref<engine::Rig>& RiggedView::anim() {
    // A rig that was not found is looked for again at the next call.
    if (!m_anim)
        m_anim = GetComponentInChildren<engine::Rig>(true);
    return m_anim;
}

void RiggedView::UpdateSkin(std::string_view skinName) {
    if (anim())
        CustomExtension::InitSpineAnim(m_anim->Object(), skinName, {}, false);
}

void RiggedView::ShowAnim(std::string_view animName, bool loop, float startTime) {
    if (anim())
        CustomExtension::ShowSpineAnim(m_anim->Object(), animName, loop, startTime);
}

void DyeRugView::SetModel(Shared<DyeRug> model) {
    m_model = std::move(model);
    UpdateView();
}

void DyeRugView::UpdateView() {
    UpdateSkin(fmt::format("DyeRug_{}", ToInt(m_model->color)));
}

void PortalView::SetModel(const Ref<CellModel>& cell) {
    m_model = cell;
    if (const Ref<SceneObject> top = Object()->Find("top"))
        top->SetActive(!cell->IsInTeleporter());
    if (const Ref<SceneObject> bottom = Object()->Find("bottom"))
        bottom->SetActive(cell->IsInTeleporter());
}

} // namespace match3
