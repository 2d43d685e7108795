/*
 * Decides which pieces fall and starts their moves. NewMoveElements looks for a source for each
 * open cell it visits, first straight upstream or from a generator, then from the sides, and
 * MoveElement turns each find into a MoveElementCmd. The receive state of the cells ties this
 * together: a target is marked as waiting and a source as open as soon as a step is chosen, so
 * later searches in the same pass see the board as it will be. Landed pieces come back through
 * MoveDoneElements, and HandleMoveDoneElements brings those to rest that are not moving again.
 */
#include "match3/engine/engine.h"
#include "match3/engine/movement/move_element_cmd.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/model/steps.h"
#include "match3/view/element.h"

namespace match3 {
namespace {

// Limits on walks along streams, which a level file could close into loops.
constexpr int kMaxVisitsPerPass = 10001;
constexpr int kMaxSearchDepth = 9999;

bool CanLeave(const CellModel& cell) {
    return cell.Moveable() && !cell.IsDropLocked();
}

// A piece never goes back up a stream above the lowest place where it has rested in it.
bool WouldGoBackwards(const CellModel& from, const Ref<CellModel>& target) {
    // A result of -1 switches the comparison off. With a lowest weight of 3, a target of weight 5
    // is refused, while 3 or 2 is accepted.
    const int lowest = from.Element->GetMinPosWeight(target);
    return from.Reverse() || (lowest != -1 && lowest < target->posWeight);
}

bool WouldSink(const CellModel& from, const CellModel& target) {
    return target.IsFill && from.Element->IsHeavy;
}

// Whether the cell is closed although nothing rests in it.
bool IsShutAndVacant(const CellModel& cell) {
    return cell.IsForbidReceive() && (!cell.HasElement() || cell.Element->isMoving);
}

} // namespace

// One step that the fill pass has decided on.
struct Engine::MoveElementInfo {
    Piece element;
    Vector2 direction;
    Cell targetCell;
    Cell sourceCell; // Empty for a new element, which comes out of the target's generator.
};

// Every stream is walked from its tail up, so a whole column starts to fall in one frame. A straight drop always wins
// over a slide from the side.
void Engine::NewMoveElements() {
    // Commands queue in the order they were created, so removal stops at the first piece that has
    // not yet reached the generator. The last entry left is the one the next new piece lines up
    // behind.
    for (auto& [cell, arriving] : m_newElems) {
        while (!arriving.empty() && arriving.front()->isGenCellArrived()) {
            arriving.pop_front();
        }
    }
    m_cellsWaitingForFlank.clear();

    // The count runs on across all the tails and is not reset per stream, so a loop in one stream
    // uses up the visits of those after it.
    int visits = 0;
    for (const Cell& tail : Grid->tails) {
        for (Cell cell = tail; cell && visits++ < kMaxVisitsPerPass; cell = cell->prev) {
            // If the lowest of three cells is open, it takes the middle piece; MoveElement opens
            // the middle cell, which the walk reaches next and fills from the top one. Walking
            // down instead would move one piece per pass.
            if (const auto step = cell->IsAllowReceive() ? NewFindPrevMovableElement(cell, cell->prev) : std::nullopt) {
                MoveElement(*step);
            }
        }
    }
    // Runs only after all the straight drops are settled. Each step is carried out before the next
    // search, so a target or source already claimed shows its new state.
    for (const Cell& cell : m_cellsWaitingForFlank) {
        if (const auto step = FindFlankElement(cell)) {
            MoveElement(*step);
        }
    }
}

std::optional<Engine::MoveElementInfo> Engine::NewFindPrevMovableElement(const Cell& targetCell, const Cell& prevCell) {
    // A piece is already on its way into the cell above, so this one waits for it instead of
    // drawing from the side.
    if (prevCell && prevCell->IsWaitReceive()) {
        return std::nullopt;
    }
    if (prevCell && !prevCell->IsBlockMove() && !Grid->IsBorderBlock(prevCell, targetCell)) {
        // The way is open but the piece above is held. The cell stays empty for now and does not
        // ask for a flank.
        if (!CanLeave(*prevCell)) {
            return std::nullopt;
        }
        // The direction is the source's, since the stream may turn at the target.
        return MoveElementInfo{prevCell->Element, prevCell->direction, targetCell, prevCell};
    }
    if (!prevCell && targetCell->HasGenerator() && !Grid->IsBorderBlock(targetCell, false)) {
        const Piece element = m_level->GenerateOneElement(targetCell);
        if (!element) {
            return std::nullopt;
        }
        return MoveElementInfo{element, targetCell->direction, targetCell};
    }
    // Reached when the cell above is blocked, a border cuts it off, or the stream starts here
    // without a usable generator.
    m_cellsWaitingForFlank.push_back(targetCell);
    return std::nullopt;
}

// A cell that nothing can ever reach hands its turn to the free cell below it.
std::optional<Engine::MoveElementInfo> Engine::FindFlankElement(Cell targetCell) const {
    for (int depth = 0; targetCell && targetCell->IsAllowReceive() && depth < kMaxSearchDepth; ++depth) {
        if (const Cell side = GetSideSlideInCell(targetCell)) {
            // Columns give x and rows give y: from row 5, column 2 to row 4, column 3 the
            // direction is (1, -1).
            const Vector2 direction{targetCell->col - side->col, targetCell->row - side->row};
            return MoveElementInfo{side->Element, direction, targetCell, side};
        }
        // Something will still arrive along the stream, so a side piece must not take a place
        // further down.
        if (WillAnyElementMoveTo(targetCell)) {
            break;
        }
        targetCell = targetCell->next;
    }
    return std::nullopt;
}

Engine::Cell Engine::GetSideSlideInCell(const Cell& targetCell) const {
    const Cells sides = GetAllSideSlideInCells(targetCell, false);
    if (sides.empty()) {
        return nullptr;
    }
    // The random number is drawn only when both sides qualify.
    return sides.size() == 1 || engine::Random::Value() < 0.5f ? sides.front() : sides.back();
}

// The candidates are the two neighbours of the cell upstream. With gravity (0, -1) and a target at
// row 3, column 4, they are columns 3 and 5 of row 4. Setting force lifts only the ban on going
// backwards.
Engine::Cells Engine::GetAllSideSlideInCells(const Cell& targetCell, bool force) const {
    const Vector2 gravity = targetCell->direction;
    const Vector2 across = gravity.x != 0 ? kStepUp : kStepRight;
    const GridPosition upstream = Step(targetCell->Pos(), -gravity);
    Cells sides{Grid->GetCellAt(Step(upstream, -across)), Grid->GetCellAt(Step(upstream, across))};

    // Where the two straddle the edge of the active range, only the one on the target's side of it counts.
    const bool straddles = Grid->IsActiveCell(sides[0]) != Grid->IsActiveCell(sides[1]);
    // IsSlideInCellValid rejects null sides, so it must stay ahead of WouldGoBackwards, which
    // dereferences the side.
    std::erase_if(sides, [&](const Cell& side) {
        return (straddles && Grid->IsActiveCell(side) != Grid->IsActiveCell(targetCell)) ||
               !IsSlideInCellValid(side, targetCell) || (!force && WouldGoBackwards(*side, targetCell));
    });
    return sides;
}

bool Engine::IsSlideInCellValid(const Cell& cell, const Cell& targetCell) const {
    if (!cell || !CanLeave(*cell) || Grid->IsBorderBlock(cell, targetCell)) {
        return false;
    }
    // A piece with an empty cell below it drops there and is not offered to a neighbour.
    const bool willFallStraight = cell->next && cell->next->IsEmpty() && !Grid->IsBorderBlock(cell, cell->next);
    return !willFallStraight && targetCell->HasValidDirectionTobeSlideBy(cell) && !WouldSink(*cell, *targetCell);
}

// Gives at most one cell, the one straight upstream, and WillAnyElementMoveTo relies on that by
// reading only the front.
Engine::Cells Engine::GetAllPossibleDropOrSlideInCells(const Cell& targetCell) const {
    const Cell& prev = targetCell->prev;
    const bool isOpen = prev && !Grid->IsBorderBlock(targetCell, false) && !Grid->IsBorderBlock(prev, true);
    return isOpen ? Cells{prev} : Cells();
}

// Looser than IsSlideInCellValid: it does not ask whether the piece could fall straight or is too
// heavy for the target.
Engine::Cells Engine::GetValidSidePrevs(const Cell& targetCell) const {
    Cells cells = targetCell->sidePrevs;
    std::erase_if(cells, [&](const Cell& cell) {
        return !CanLeave(*cell) || Grid->IsBorderBlock(cell, targetCell) || WouldGoBackwards(*cell, targetCell);
    });
    return cells;
}

// Climbs the stream until something settles the answer: a block or the stream's end means no, a
// cell already waiting or an enabled generator means yes, and a piece free to leave decides by its
// own limits. Other cells are passed over. Running out of depth counts as no.
bool Engine::WillAnyElementMoveTo(const Cell& targetCell) const {
    Cell target = targetCell;
    for (int depth = 0; depth < kMaxSearchDepth; ++depth) {
        const Cells upstream = GetAllPossibleDropOrSlideInCells(target);
        if (upstream.empty() || upstream.front()->IsBlockMove()) {
            return false;
        }
        const Cell& cell = upstream.front();
        if (cell->IsWaitReceive() ||
            (cell->HasGenerator() && cell->generatorEnable && !Grid->IsBorderBlock(cell, false))) {
            return true;
        }
        if (CanLeave(*cell)) {
            return !WouldGoBackwards(*cell, target) && !WouldSink(*cell, *target);
        }
        target = cell;
    }
    return false;
}

// One cell upstream of the generator, or right behind the new element that is still on its way into it.
void Engine::CreateNewElementView(const MoveElementInfo& info) {
    const auto& arriving = m_newElems.GetOrAdd(info.targetCell);
    const Shared<MoveElementCmd> ahead = arriving.empty() ? nullptr : arriving.back();
    info.element->SetPosition(Step(ahead ? ahead->currPos() : info.targetCell->Pos(), -info.direction));
    const Ref<SceneObject> object = Running::AddView(info.element, true)->Object();
    if (ahead) {
        // Lines up with the view ahead, not its cell, so the gap stays one cell in mid-fall: with
        // the piece ahead at 8.4 and direction (0, -1), this one starts at 9.4.
        object->SetLocalPosition({ahead->currViewPos() - info.direction, object->LocalPosition().z});
    }
}

void Engine::MoveElement(const MoveElementInfo& info) {
    const Cell generatorCell = info.sourceCell ? nullptr : info.targetCell;
    if (generatorCell) {
        // Must come before the command is built, whose constructor looks up the view, and before
        // it is queued, or the piece would line up behind itself.
        CreateNewElementView(info);
    } else {
        // The source opens while it still holds the piece. MoveElementCmd::EnterCell takes the
        // piece out later and stops a follower that arrives too early.
        info.sourceCell->AllowToReceive();
    }
    info.targetCell->WaitToReceive();

    const auto command = MakeShared<MoveElementCmd>(info.element, info.direction, info.targetCell, generatorCell);
    Commander_.AddCommand(command);
    if (generatorCell) {
        m_newElems.GetOrAdd(generatorCell).push_back(command);
    }
}

// Those that the fill pass has sent on keep their speed.
void Engine::HandleMoveDoneElements() {
    // The map is swapped for an empty one first, so pieces added during the loop wait for the next
    // call. MoveElementCmd::Start sets isMoving, so new commands must have started before this
    // runs, or falling pieces would lose their speed.
    for (const auto& [element, direction] : std::exchange(MoveDoneElements, {})) {
        if (!element->IsDead() && !element->isMoving) {
            EndElementMove(element, direction);
        }
    }
}

void Engine::EndElementMove(const Piece& elem, Vector2 endDirection) {
    elem->MoveInfo_.Reset();
    if (const Ref<Element> view = Running::ViewOf(elem); view && view->CanShowFallingOrDroppedAnim()) {
        view->ShowDroppedAnim(endDirection);
        elem->soundFlag = false;
    }
}

// Accepts null and leaves cells alone that are not shut or that hold a resting piece, so whole
// ranges can be passed without sorting them first.
void Engine::SetCellRecvDelayTime(const Cell& cell, float seconds) {
    if (cell && IsShutAndVacant(*cell)) {
        Commander_.SetCellRecvDelayTime(cell, seconds);
    }
}

void Engine::SetCellRecvDelayTime(const GridRange& range, float seconds) {
    for (const Cell& cell : Grid->CellsIn(range)) {
        SetCellRecvDelayTime(cell, seconds);
    }
}

// Opens the cell on the spot, whereas SetCellRecvDelayTime leaves it to Commander_. The cell must
// not be null.
void Engine::SetCellAllowReceive(const Cell& cell) {
    if (IsShutAndVacant(*cell) && !cell->HasObstacle()) {
        cell->AllowToReceive();
    }
}

void Engine::ReopenIfEmptied(const Cell& cell) {
    if (!cell->HasObstacle()) {
        SetCellRecvDelayTime(cell, 0);
    }
}

void Engine::AddDelayBornElement(const Piece& elimElement, const Piece& bornElement) {
    m_delayBornElems.Set(elimElement, bornElement);
}

// The entry is removed as it is read, so a born element is handed out once.
Engine::Piece Engine::GetDelayBornElement(const Piece& element) {
    const Piece born = m_delayBornElems.Get(element);
    m_delayBornElems.Remove(element);
    return born;
}

} // namespace match3
