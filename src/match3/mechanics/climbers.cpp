/*
 * Moves climbers up the board against the flow of falling pieces. MoveClimbers sends those without
 * a cell above them off the board and makes one command for each string of climbers that has a
 * movable piece on top; that piece drops to the string's lower end while each climber rises by one
 * cell. MoveClimberCmd animates first and changes the models in Done. ReverseMoveCmd does the
 * opposite: it moves the models at the start and lets the views catch up.
 */
#include "match3/mechanics/climbers.h"

#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/mechanics/cell_views.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

Vector2 SpotOf(const Ref<CellModel>& cell) {
    return PlaceOf(cell->Pos());
}

bool IsShaftAhead(const CellModel& cell, Vector2 direction) {
    const Ref<CellModel> ahead = Running::GridModel_().GetCellAt(Step(cell.Pos(), direction));
    return ahead && ahead->isShaft;
}

// Either item may be null; the position is passed on only to those that exist.
void SetDown(const Ref<CellModel>& cell, const Shared<ElementModel>& element, const Shared<ObstacleModel>& obstacle) {
    cell->ReplaceElement(element);
    cell->AddObstacle(obstacle);
    if (element) {
        element->SetPosition(cell->Pos());
    }
    if (obstacle) {
        obstacle->SetPosition(cell->Pos());
    }
}

} // namespace

Engine::Cells Engine::GetClimberCells(const GridModel& grid) const {
    Cells cells = grid.ActiveCells();
    std::erase_if(cells,
                  [](const Cell& cell) { return !cell->HasElement(ElementType::Climber) || cell->HasObstacle(); });
    return cells;
}

void Engine::MoveClimbers(const Cells& climberCells) {
    Cells topClimbers;
    // The chains are worked out before a climber leaves, so one right below a leaving climber
    // stays where it is this time.
    const std::vector<Cells> chains = GetBubbleTargetChains(climberCells, topClimbers);
    for (const Cell& cell : topClimbers) {
        Commander_.Run<ExitClimberCmd>(cell);
    }
    for (const Cells& chain : chains) {
        Commander_.Run<MoveClimberCmd>(chain);
    }
}

// Each chain starts with the cell whose piece gives way, followed by the climbers from top to
// bottom, so it has at least two cells. With climbers in B and C below a plain piece in A, the map
// holds C under B and B under A, and the chain is A, B, C.
std::vector<Engine::Cells> Engine::GetBubbleTargetChains(const Cells& bubbleCells, Cells& topClimbers) const {
    engine::OrderedMap<Cell, Cell> climberUnder;
    for (auto cell = bubbleCells.rbegin(); cell != bubbleCells.rend(); ++cell) {
        const Cell above = (*cell)->prev;
        if (above && above->Moveable() && !Grid->IsBorderBlock(above, *cell)) {
            climberUnder.Set(above, *cell);
        } else if (!above && (*cell)->HasElement(ElementType::Climber)) {
            topClimbers.push_back(*cell);
        }
    }
    std::vector<Cells> chains;
    for (const auto& [above, climber] : climberUnder) {
        // A cell that holds a climber or bubble itself is no start, only a link in a longer chain.
        // If the top of a string is blocked, no start remains and the whole string rests.
        if (above->HasBubble() || above->HasElement(ElementType::Climber)) {
            continue;
        }
        Cells& chain = chains.emplace_back();
        for (Cell cell = above; cell; cell = climberUnder.Get(cell)) {
            chain.push_back(cell);
        }
    }
    return chains;
}

void ExitClimberCmd::Start() {
    constexpr float kRecvDelay = 0.5f;
    constexpr float kFlightTime = 0.95f;
    const Ref<Element> view = Running::ViewOf(m_climberCell->Element);
    view->ShowAnim("Balloon_away");
    // The cell is emptied at once and may refill after 0.5 seconds, while the view flies on alone
    // for 0.95. That is why the callback keeps the view and does not look it up by cell.
    m_climberCell->ReplaceElement(nullptr);
    Engine::Instance()->SetCellRecvDelayTime(m_climberCell, kRecvDelay);
    CustomActionExtension::RunActions(view, KDelayTime(kFlightTime), WqCallFunc(this, [this, view] {
                                          Running::RemoveView(view);
                                          Done();
                                      }));
}

// The views have to be captured now, while each cell still holds its own item.
MoveClimberCmd::MoveClimberCmd(const std::vector<Ref<CellModel>>& bubbleTargetChain) {
    for (const Ref<CellModel>& cell : bubbleTargetChain) {
        m_chain.push_back({cell, CellViews(*cell)});
    }
}

void MoveClimberCmd::Start() {
    StartDrop();
    for (size_t i = m_chain.size() - 1; i > 0; --i) {
        StartRise(m_chain[i], m_chain[i - 1]);
    }
    m_chain.front().cell->Element->isMoving = true;
}

// However long the string, only the last cell of the drop is shown.
void MoveClimberCmd::StartDrop() {
    Link& displaced = m_chain.front();
    const Ref<CellModel> from = m_chain[m_chain.size() - 2].cell;
    // At a teleporter or shaft the straight line to the next cell would cross the gap. The view
    // then heads along the flow, and crossCell notes where CrossGaps has to bring it out.
    if (from->IsInTeleporter() || IsShaftAhead(*from, from->direction)) {
        displaced.crossCell = from->next;
    }
    displaced.views.PlaceAt(SpotOf(from));
    displaced.views.ShowMove(displaced.crossCell ? from->direction : SpotOf(m_chain.back().cell) - SpotOf(from), 0);
}

void MoveClimberCmd::StartRise(Link& climber, const Link& above) {
    const Ref<CellModel> cell = climber.cell;
    if (cell->IsOutTeleporter() || IsShaftAhead(*cell, -cell->direction)) {
        climber.crossCell = cell->prev;
    }
    climber.views.Mask();
    climber.views.ShowRise(climber.crossCell ? -cell->direction : SpotOf(above.cell) - SpotOf(cell), 0);
    for (const Ref<ItemView>& view : climber.views.All()) {
        Running::Controller().UpView(view);
    }
}

void MoveClimberCmd::Update(float deltaTime) {
    constexpr float kCrossingTime = 0.06f;
    m_animTime += deltaTime;
    // If one long frame skips the crossing, nothing is lost, since Done puts the views in their
    // final places anyway.
    if (m_animTime > ANIM_CLIMBER_MOVE_TIME) {
        Done();
    } else if (m_animTime >= kCrossingTime) {
        CrossGaps();
    }
}

void MoveClimberCmd::CrossGaps() {
    for (Link& link : m_chain) {
        // Cleared as it is read, so each link jumps once although Update calls this every frame.
        const Ref<CellModel> far = std::exchange(link.crossCell, nullptr);
        if (far && &link == &m_chain.front()) {
            // The view comes out one cell before its goal on the side it travels from. If the flow
            // is (0, -1) and the far cell lies at (3, 5), the dropping piece starts at (3, 6) and
            // a rising climber at (3, 4). Passing m_animTime lets the animation go on from where
            // it was.
            link.views.PlaceAt(SpotOf(far) - far->direction);
            link.views.ShowMove(far->direction, m_animTime);
        } else if (far) {
            link.views.PlaceAt(SpotOf(far) + far->direction);
            link.views.ShowRise(-far->direction, m_animTime);
        }
    }
}

void MoveClimberCmd::Done() {
    const Shared<ElementModel> displaced = m_chain.front().cell->Element;
    const Shared<ObstacleModel> cover = m_chain.front().cell->Obstacle;
    // The order matters: the first cell's content is saved above, then each cell is overwritten
    // only after its own content has moved up. For A, B, C, B goes to A, C goes to B, and the
    // saved piece lands in C.
    for (size_t i = 1; i < m_chain.size(); ++i) {
        const CellModel& source = *m_chain[i].cell;
        if (displaced && source.Element) {
            source.Element->SwapMinPosWeights(*displaced);
        }
        SetDown(m_chain[i - 1].cell, source.Element, source.Obstacle);
    }
    SetDown(m_chain.back().cell, displaced, cover);
    if (displaced) {
        displaced->isMoving = false;
    }
    // The models have their new positions by now, which the views need for the reset. Each link's
    // views now belong one cell above link.cell, except the first link's, which went to the end.
    for (const Link& link : m_chain) {
        for (const Ref<ItemView>& view : link.views.All()) {
            view->ResetPosition();
            Running::Board().ResetItemZOrder(view);
        }
        link.views.FollowMaskRule();
        link.views.ShowStill();
    }
    BaseCommand::Done();
}

void ReverseMoveCmd::Start() {
    Engine::ReplaceCell(m_to, m_from, true, true);
    m_from->RemoveObstacle();
    m_from->RemoveElement();
    m_to->WaitToReceive();
    // Places the view at its old cell right away, as the model is already in the new one.
    Update(0);
}

void ReverseMoveCmd::Update(float deltaTime) {
    constexpr float kCellsPerSecond = 4;
    // The call from Start may have finished the command already.
    if (IsDone()) {
        return;
    }
    // Looked up again in each frame, because the piece may be destroyed on its way.
    const CellViews views(*m_to);
    if (!views.element || m_to->Element->IsDead()) {
        Done();
        return;
    }
    m_to->Element->isMoving = true;
    views.Mask();
    m_moveLengthCount += kCellsPerSecond * deltaTime;

    const bool isLeaving = m_moveLengthCount < 0.5f;
    const Vector2 gravity = isLeaving && m_from->IsOutTeleporter() ? m_from->direction : m_to->direction;
    // The first half is measured from the old cell and the second from the new one: at 0.25 the
    // view is a quarter past m_from, at 0.75 a quarter short of m_to. Between neighbours the
    // halves join smoothly; across a teleporter the view jumps at 0.5. The max stops a long frame
    // from overshooting.
    views.PlaceAt(isLeaving ? SpotOf(m_from) - gravity * m_moveLengthCount
                            : SpotOf(m_to) + gravity * std::max(1 - m_moveLengthCount, 0.0f));
    const bool hasLanded = m_moveLengthCount >= 1;
    hasLanded ? views.element->ShowDroppedAnim(-gravity) : views.element->ShowFallingAnim(-gravity);
    if (views.obstacle) {
        hasLanded ? views.obstacle->ShowDroppedAnim(-gravity) : views.obstacle->ShowFallingAnim(-gravity);
    }
    if (hasLanded) {
        Done();
    }
}

void ReverseMoveCmd::Done() {
    // The piece may have gone during the move. The cell then has to accept a new one, or it would
    // go on waiting as Start told it to.
    if (m_to->HasElement()) {
        m_to->Element->isMoving = false;
        m_to->ForbidToReceive();
    } else {
        m_to->AllowToReceive();
    }
    CellViews(*m_to).FollowMaskRule();
    BaseCommand::Done();
}

} // namespace match3
