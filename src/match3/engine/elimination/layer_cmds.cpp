/*
 * Plays on the board's views what Engine has already done to the models. The obstacle and addition
 * commands look up their view when they are built and show nothing if there is none, while the
 * border command looks for its view only as it ends. OnCollectionCleanedCmd works the other way
 * round: it calls back into Engine to hit cells.
 */
#include "match3/engine/elimination/layer_cmds.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/variable_speed_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/addition.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {

void LayerHitCmd::Start() {
    if (m_view) {
        m_view->ShowCollectAnim(m_targetIndex);
        m_view->OnHPChange();
    }
}

BreakObstacleCmd::BreakObstacleCmd(const Shared<ObstacleModel>& obstacle, int targetIndex)
    : LayerHitCmd(Running::Board().GetObstacle(obstacle), targetIndex) {}

CrushAdditionCmd::CrushAdditionCmd(const Shared<AdditionModel>& addition, int targetIndex)
    : LayerHitCmd(Running::Board().GetAddition(addition), targetIndex) {}

ObstacleDisappearCmd::ObstacleDisappearCmd(const Shared<ObstacleModel>& obstacle)
    : m_view(Running::Board().GetObstacle(obstacle)) {}

void ObstacleDisappearCmd::Start() {
    if (m_view) {
        m_view->ShowDisappearAnim();
    }
}

void ElimBorderCmd::Done() {
    // Read as the command ends, not when the hit was made, so the view follows the border's state
    // at that moment.
    if (m_model->CanRemove()) {
        Running::Board().RemoveBorderView(m_model, true);
    } else if (const Ref<BorderView> view = Running::Board().GetBorderView(m_model)) {
        view->ShowAnim("still");
    }
    BaseCommand::Done();
}

void OnCollectionCleanedCmd::Start() {
    const bool refillsAtOnce = m_model->Type == CollectionType::Mice || m_model->Type == CollectionType::Antique;
    const float delay = refillsAtOnce ? 0 : Running::Timings().matchVar.normalMatchTime;
    for (const Ref<CellModel>& cell : Running::GridModel_().CellsIn(m_model->Range())) {
        // A bomb's cell gets neither the hit nor the delay.
        if (!cell->HasElement(ElementType::Bomb)) {
            Engine::Instance()->EliminateCell(cell, ElimSource::Bomb);
            Engine::Instance()->SetCellRecvDelayTime(cell, delay);
        }
    }
    // This command has no Update of its own, so Start must end it.
    Done();
}

} // namespace match3
