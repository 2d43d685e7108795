/*
 * Reports the chain views' work as pending under one label instead of doing it. Arguments go
 * unused, so no view is made, no lock gets an entry and `m_grid` is not set.
 * GetConnectedObstacles, inline in the header, still reads the map, which stays as it was
 * constructed.
 */
#include "match3/view/board/chain_controller.h"

#include "engine/core/pending.h"

namespace match3 {

void ChainView::Describe(Fields&) {
    engine::Pending("match3: views");
}

void ChainView::Init(ElementColor, bool, bool) {
    engine::Pending("match3: views");
}

void ChainView::PlayStillAnim() {
    engine::Pending("match3: views");
}

void ChainView::PlayShakeAnim(bool) {
    engine::Pending("match3: views");
}

void ChainView::PlayBreakAnim(bool) {
    engine::Pending("match3: views");
}

void ChainView::ShowJump(bool, float, GridPosition) {
    engine::Pending("match3: views");
}

bool ChainView::IsBreaking() const {
    engine::Pending("match3: views");
    return {};
}

void ChainController::Init(const Shared<GridModel>&, const Ref<SceneObject>&) {
    engine::Pending("match3: views");
}

Ref<ChainView> ChainController::GetChainViewByPos(GridPosition, GridPosition) const {
    engine::Pending("match3: views");
    // Null, so a caller has to test the result before it uses the view.
    return {};
}

bool ChainController::VerifyChainObstacle(const Ref<CellModel>&) {
    engine::Pending("match3: views");
    return {};
}

void ChainController::FollowChain(GridPosition, int, ElementColor, Cells&) {
    engine::Pending("match3: views");
}

void ChainController::CreateView(GridPosition, GridPosition, ElementColor, bool) {
    engine::Pending("match3: views");
}

} // namespace match3
