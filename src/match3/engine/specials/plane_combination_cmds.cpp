/*
 * Extends the square blast for a plane swapped with another special piece: one command raises the
 * number of planes, the others keep the second piece until the plane lands and then start its
 * blast there.
 */
#include "match3/engine/specials/plane_combination_cmds.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/elim_striped_cmd.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/element.h"

namespace match3 {

ElimPlanePlaneCmd::ElimPlanePlaneCmd(Shared<ElementModel> plane, const Shared<ElementModel>& other)
    : ElimSquareNoColorCmd(std::move(plane), 1, false), m_view2(Running::ViewOf(other)) {
    m_planeCount = 3;
}

void ElimPlanePlaneCmd::Bomb() {
    ElimSquareNoColorCmd::Bomb();
    Running::RemoveView(m_view2);
}

PlaneCarrierCmd::PlaneCarrierCmd(Shared<ElementModel> plane, Shared<ElementModel> cargo)
    : ElimSquareNoColorCmd(std::move(plane), 1, false), m_cargo(std::move(cargo)) {
    m_playHitAudio = false;
    // Hidden rather than removed, because OnPlaneLanded shows the same view again at the target.
    if (const Ref<Element> view = Running::ViewOf(m_cargo)) {
        view->Object()->SetActive(false);
    }
}

void PlaneCarrierCmd::OnPlaneLanded(const Ref<CellModel>& target) {
    ElimSquareNoColorCmd::OnPlaneLanded(target);
    // Emptying m_cargo marks it as delivered, so that Done does not remove the view of a piece
    // whose blast has just begun.
    const Shared<ElementModel> cargo = std::exchange(m_cargo, nullptr);
    // Must come before SetOff, since ElimStripedCmd takes its centre from the piece when it is
    // built.
    cargo->SetPosition(target->Pos());
    if (const Ref<Element> view = Running::ViewOf(cargo)) {
        view->Object()->SetLocalPosition(PlaceOf(target->Pos()));
        view->Object()->SetActive(true);
    }
    SetOff(cargo);
}

void PlaneCarrierCmd::Done() {
    Running::RemoveView(Running::ViewOf(m_cargo));
    ElimSquareNoColorCmd::Done();
}

void ElimPlaneAndStripedCmd::SetOff(const Shared<ElementModel>& cargo) const {
    Engine::Instance()->Commander_.Run<ElimStripedCmd>(cargo);
}

void ElimPlaneBigBombCmd::SetOff(const Shared<ElementModel>& cargo) const {
    Engine::Instance()->Commander_.Run<ElimSquareNoColorCmd>(cargo, 2);
}

} // namespace match3
