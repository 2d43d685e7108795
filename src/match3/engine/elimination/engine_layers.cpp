/*
 * Takes hit points off obstacles, additions and borders, and removes pieces and obstacles
 * outright. These methods change the grid model first and then hand Commander_ a command that
 * shows the outcome. ClearCell and OnCleanCollectionModel change no model themselves: the commands
 * they queue do the hitting later. Road cells need one step more, since the fairy is told when a
 * pretzel or an addition on one of them dies.
 */
#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/engine/elimination/layer_cmds.h"
#include "match3/engine/elimination/strike_cell_cmd.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/view/elements/element_fairy.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// Gives the index of the goal that has counted the hit, or -1.
int CountHit(LevelModel& level, ItemType type, int subType) {
    const bool isNeeded = level.CheckThenGetRemainNumOfTarget(type, subType, ElementColor::None) > 0;
    // A goal with 0 left gives -1 without being asked to count. LayerHitCmd passes the index on to
    // the view.
    return isNeeded ? level.TryAddElimItemToTargets(type, subType, ElementColor::None) : -1;
}

} // namespace

void Engine::BreakObstacle(Shared<ObstacleModel> obstacle, bool isCollect) {
    // A dead obstacle takes no second hit, so it can't count twice towards a goal.
    if (obstacle->IsDead()) {
        return;
    }
    const Cell cell = Grid->GetCellAt(obstacle->Position());
    cell->BreakObstacle();
    ReopenIfEmptied(cell);
    if (cell->HasRoadNode() && obstacle->IsDead() && obstacle->Type == ObstacleType::Pretzel) {
        CheckFairy();
    }
    Commander_.Run<BreakObstacleCmd>(obstacle,
                                     isCollect ? CountHit(*m_level, ItemType::Obstacle, ToInt(obstacle->Type)) : -1);
}

void Engine::CrushAddition(Shared<AdditionModel> addition, bool isCollect) {
    const Cell cell = Grid->GetCellAt(addition->Position());
    // Ice in a filled cell stays whole, a rule that StrikeCellCmd::MarkLayers keeps as well.
    if (addition->IsDead() || (addition->IsIceLayer() && cell->IsFill)) {
        return;
    }
    cell->CrushAddition();
    if (cell->HasRoadNode() && addition->IsDead()) {
        CheckFairy();
    }
    Commander_.Run<CrushAdditionCmd>(addition,
                                     isCollect ? CountHit(*m_level, ItemType::Addition, ToInt(addition->Type)) : -1);
}

bool Engine::EliminateBorder(const Shared<BorderModel>& border) {
    if (!border || border->IsSteady()) {
        return false;
    }
    --border->Hp;
    // The command shares the model, so it can still read the border once the grid has dropped it.
    Commander_.Run<ElimBorderCmd>(border);
    if (border->CanRemove()) {
        Grid->RemoveBorder(border->key1, border->key2);
    }
    return true;
}

void Engine::ElementDisappear(const Cell& cell) {
    if (!cell) {
        return;
    }
    // Taken before the removal, as the command below needs the piece after the cell has let go of
    // it.
    const Piece element = cell->Element;
    cell->RemoveElement();
    if (element) {
        element->SetHp(0);
        Commander_.Run<ElimElementCmd>(element);
    }
}

void Engine::ObstacleDisappear(const Cell& cell) {
    if (!cell || !cell->HasObstacle()) {
        return;
    }
    const Shared<ObstacleModel> obstacle = cell->Obstacle;
    cell->RemoveObstacle();
    ReopenIfEmptied(cell);
    obstacle->SetHp(0);
    Commander_.Run<ObstacleDisappearCmd>(obstacle);
}

void Engine::ClearCell(const Cell& cell, float recieveDelayTime) {
    if (cell) {
        Commander_.Run<ClearCellCmd>(cell, recieveDelayTime);
    }
}

void Engine::OnCleanCollectionModel(const Shared<CollectionModel>& model) {
    Commander_.AddCommand(MakeShared<OnCollectionCleanedCmd>(model), 0, true);
}

void Engine::CheckFairy() {
    if (const Ref<ElementFairy> fairy = Running::Board().GetShip()) {
        fairy->OnRoadCleaned();
    }
}

Engine::Cells Engine::GetBubbleWrappedCells(const GridModel& grid) {
    Cells cells = grid.ActiveCells();
    std::erase_if(cells, [](const Cell& cell) { return !cell->HasBubble(); });
    return cells;
}

void Engine::BreakBubbles(Cells& cells) {
    // Runs from the back, so that a removal moves only entries already looked at: of four cells,
    // dropping index 2 moves index 3, which has had its turn. ObstacleDisappear goes before
    // RemoveAt because it gets a reference into the list.
    for (int i = engine::CountOf(cells) - 1; i >= 0; --i) {
        if (cells[i]->CanBreakBubble() || !Grid->IsActiveCell(cells[i]->prev)) {
            ObstacleDisappear(cells[i]);
            engine::RemoveAt(cells, i);
        }
    }
}

} // namespace match3
