/*
 * Update first waits, then turns the elapsed time into a distance in cells and takes the steps
 * that are due. TakeStep lays carpet through CarpetAtCell, while MoveRoll keeps the visible rolls
 * at the same distance. Each side carries its latest carpet in `lastAddedAddition` from step to
 * step and stops by itself. The command ends when both sides are done.
 */
#include "match3/mechanics/red_carpet.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/views/red_carpet_addition.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/chain_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

constexpr float kWaitSeconds = 0.26f;
constexpr float kRollZ = -0.1f;

} // namespace

// A cell that already has red carpet still passes. The second step on a cell relies on this, as
// the first has put the carpet there.
bool ElimRedCarpetRollsCmd::CanCarpet(const Ref<CellModel>& cell) {
    return cell && cell->IsAvailableByRedCarpet() && !cell->HasBackground() &&
           (!cell->HasAddition() || cell->Addition()->IsRedCarpet()) &&
           (!cell->HasElement() || !cell->Element->IsSteady());
}

Ref<CellModel> ElimRedCarpetRollsCmd::CellOn(const Side& side, int distance) const {
    return Running::GridModel_().GetCellAt(m_element->Row,
                                           m_element->Col + (side.direction == Direction::Left ? -distance : distance));
}

void ElimRedCarpetRollsCmd::Update(float deltaTime) {
    // The clock is scaled by the engine's speed-up, which shortens the wait and the rolling alike.
    m_stateTime += deltaTime * Engine::currentAccelerate;
    if (m_state == State::Waiting) {
        if (m_stateTime > kWaitSeconds)
            BeginRolling();
        return;
    }
    const float travelled = m_stateTime / JUMP_ELEMENT_TIME;
    // At distance 0 steps 0 and 1 are due, and step 2 follows at 0.5, when the roll reaches the
    // edge of the next cell. After a long frame the loop catches up in order.
    while (!AreBothDone() && m_elimStep < static_cast<int>(2 * travelled + 2))
        TakeStep();
    for (Side& side : m_sides)
        MoveRoll(side, travelled);
    if (AreBothDone())
        Done();
}

void ElimRedCarpetRollsCmd::BeginRolling() {
    m_state = State::Rolling;
    m_stateTime = 0;
    for (Side& side : m_sides) {
        // A side whose first neighbour takes no carpet is done at once and never gets a roll.
        side.isDone = !CanCarpet(CellOn(side, 1));
        if (side.isDone)
            continue;
        const Ref<SceneObject> roll =
            AssetUtility::InstantiatePrefab("Level/RedCarpetSmooth/RedCarpetMove" + EnumName(side.direction));
        roll->SetParent(Running::Board().GetHolder(GridHolderType::RedCarpet), false);
        side.roll = roll->GetComponent<RedCarpetMove>();
        MoveRoll(side, 0);
    }
    // With both sides done, the loop in Update takes no step, so the roll's own cell gets its
    // carpet here.
    if (AreBothDone())
        TakeStep();
}

void ElimRedCarpetRollsCmd::TakeStep() {
    const int step = m_elimStep++;
    if (step == 0) {
        // The middle cell is shared by both sides, so it is laid once and without a direction.
        CarpetAtCell(Running::CellOf(*m_element), Direction::None, false);
        return;
    }
    for (Side& side : m_sides) {
        if (step % 2 == 0)
            AppendAdditionByStep(side, step / 2);
        else if (!side.isDone) // If the carpet has been taken up meanwhile, this lays a new one.
            side.lastAddedAddition = CarpetAtCell(CellOn(side, step / 2), side.direction, false);
    }
}

void ElimRedCarpetRollsCmd::AppendAdditionByStep(Side& side, int distance) const {
    // The previous carpet is finished before the side can be marked as done, so a side that stops
    // leaves none half open.
    if (const Ref<RedCarpetAddition> last = std::exchange(side.lastAddedAddition, nullptr))
        last->ScrollDown();
    // Once done, a side stays done, even if a cell beyond the obstacle could take carpet.
    side.isDone |= !CanCarpet(CellOn(side, distance));
    if (!side.isDone)
        side.lastAddedAddition = CarpetAtCell(CellOn(side, distance), side.direction, true);
}

void ElimRedCarpetRollsCmd::MoveRoll(Side& side, float distance) const {
    if (!side.roll)
        return;
    const Vector3 way(DirectionUtil::DirToV2(side.direction) * distance, 0);
    side.roll->Object()->SetLocalPosition(PlaceOf(m_element->Position(), kRollZ) + way);
    // Emptying `side.roll` makes FadeAway run once; later calls return at the top.
    if (side.isDone)
        std::exchange(side.roll, nullptr)->FadeAway();
}

Ref<RedCarpetAddition> ElimRedCarpetRollsCmd::CarpetAtCell(const Ref<CellModel>& cell, Direction dir, bool jump) {
    if (!CanCarpet(cell))
        return nullptr;
    Ref<RedCarpetAddition> view;
    if (cell->HasAddition()) {
        view = Running::Board().GetAddition(cell->Addition()).As<RedCarpetAddition>();
        // Only a carpet in its first half is moved on. One that was laid earlier, or a call
        // without a direction, leaves it as it is.
        if (view && dir != Direction::None && view->state() == RedCarpetAddition::State::ScrollingPart1)
            view->ScrollPart2(dir == Direction::Right);
    } else {
        const Shared<AdditionModel> carpet = AdditionModel::Factory::Create(AdditionType::RedCarpet, 1);
        // The model gets its position and cell before the view is created from it.
        carpet->SetPosition(cell->Pos());
        carpet->cellModel = cell;
        cell->SetAddition(carpet);
        view = AssetUtility::CreateAddition(carpet, true).As<RedCarpetAddition>();
        Running::Board().AddItem(view);
        if (dir != Direction::None)
            view->BeginScroll();
        else
            view->ScrollDown();
    }
    if (jump && cell->HasElement())
        JumpElement(cell, dir == Direction::Left);
    return view;
}

void ElimRedCarpetRollsCmd::JumpElement(const Ref<CellModel>& cell, bool toLeft) {
    const Grid& board = Running::Board();
    // The chain, the cover and the piece jump together; under a cover the piece gets 0.5 in place
    // of 1.
    if (const Ref<ChainView> chain =
            cell->HasChain() ? board.ChainController_->GetChainViewByPos(cell->Pos(), cell->Pos()) : nullptr)
        chain->ShowJump(toLeft, 1, cell->Pos());
    const Ref<Obstacle> cover = board.GetObstacle(cell->Obstacle);
    if (cover)
        cover->ShowJump();
    if (const Ref<Element> piece = board.GetElement(cell->Element))
        piece->ShowJump(toLeft, cover ? 0.5f : 1);
}

} // namespace match3
