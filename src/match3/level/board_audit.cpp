/*
 * Compares a settled board's model with its views and gathers one line of text for each
 * disagreement. Watch hooks the engine's state event; at a round's end OnEngineStateChange counts
 * the round and files what FindProblems returns under its number. FindProblems goes over the
 * active cells, asking ProblemOfPiece about a piece and ShouldHaveRefilled about an empty cell,
 * and then over the board's views. It uses the current level controller untested, so a level must
 * be running when it is called.
 */
#include "match3/level/board_audit.h"

#include "fx/actions/custom_action_extension.h"
#include "match3/engine/engine.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/generate/item_generator_manager.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

using Cell = Ref<CellModel>;

constexpr float kTolerance = 0.01f; // In cells.

// Whether a piece could come down its stream: nothing is in the way up to a loose piece or a working generator.
bool ShouldHaveRefilled(const GridModel& grid, const Cell& empty) {
    // Walks upstream through `prev`. The bound is the number of cells, enough to visit each one
    // once, so a stream that runs in a circle still ends, with false.
    Cell cell = empty;
    for (size_t step = 0; step < grid.AllCells().size(); ++step) {
        if (cell->HasObstacle() || cell->HasClosedCurtain())
            return false;
        // The first piece met decides: a loose one could have come down, a fixed one holds back
        // whatever is above it. Obstacles and curtains are tested before it, so a piece under one
        // of them counts as blocked.
        if (cell->HasElement())
            return cell->Moveable();
        // A generator that is switched off does not end the walk; the search goes on above it.
        if (cell->HasGenerator() && cell->generatorEnable)
            return true;
        if (!grid.IsActiveCell(cell->prev) || grid.IsBorderBlock(cell->prev, true))
            return false;
        cell = cell->prev;
    }
    return false;
}

// Three plain pieces of a colour, from this cell on.
bool StartsALine(const GridModel& grid, const Cell& first, int rowStep, int colStep) {
    // Step 0 is the cell itself, which must be a matchable jelly too. Looking only towards higher
    // rows and columns is enough, because every active cell gets its turn as the first: a line
    // over columns 2 to 4 is found from column 2, and one over columns 2 to 5 from both 2 and 3.
    for (int step = 0; step < 3; ++step) {
        const Cell cell = grid.GetActiveCellAt(first->Pos().Add(step * rowStep, step * colStep));
        if (!cell || !cell->HasElement(ElementType::Jelly) || !cell->Matchable() ||
            cell->ShowedColor() != first->Element->Color())
            return false;
    }
    return true;
}

// Empty when all is well.
std::string ProblemOfPiece(const Cell& cell, const GridModel& grid, const Grid& board, bool checksPlace) {
    // The cell must hold a piece. The tests run in order and only the first failure is told, so a
    // moving piece is not also reported as out of place.
    const ElementModel& piece = *cell->Element;
    const Ref<Element> view = board.GetElement(cell->Element);
    if (piece.IsDead() || piece.isMoving)
        return "is dead or still moving";
    // A piece that covers several cells passes at each cell of its range.
    if (!piece.Range().Contains(cell->Pos()))
        return "believes itself at " + piece.Position().ToString();
    // Cotton candy is shown by its foam.
    if (!view || (!view->Object()->IsActive() && !piece.IsCottonCandy()))
        return "has no view";
    // Local positions count in cells, x for the column and y for the row: a piece at row 3, column
    // 5 belongs at (5, 3). Shown at (5.005, 3) it passes, at (5.02, 3) it is reported.
    const Vector2 place = view->Object()->LocalPosition();
    if (checksPlace && piece.IsMovable() && !piece.IsRanged() &&
        glm::distance(place, Vector2(cell->col, cell->row)) > kTolerance)
        return fmt::format("is shown at row {}, column {}", place.y, place.x);
    if (StartsALine(grid, cell, 0, 1) || StartsALine(grid, cell, 1, 0))
        return "is part of a match";
    return {};
}

} // namespace

// False as well when no level is running or play has not begun.
bool BoardAudit::IsSettled() {
    const Ref<LevelController> controller = LevelController::Current();
    return controller && controller->PlayStep >= LevelPlayStep::Playing && !controller->IsSwaping() &&
           !controller->IsShuffling() && Engine::Instance()->IsRoundEnded();
}

std::vector<std::string> BoardAudit::FindProblems() {
    const Ref<LevelController> controller = LevelController::Current();
    const GridModel& grid = *controller->Level->CurrentGrid;
    const Grid& board = *controller->CurrGridView();
    // During a swap or shuffle a view may be away from its cell, so the place test alone is
    // dropped then; the others still run.
    const bool isAtRest = !controller->IsSwaping() && !controller->IsShuffling();
    std::vector<std::string> found;

    for (const Cell& cell : grid.ActiveCells()) {
        if (cell->HasElement()) {
            if (const std::string problem = ProblemOfPiece(cell, grid, board, isAtRest); !problem.empty())
                found.push_back(fmt::format("{} at {} {}", cell->Element->Name(), cell->Pos().ToString(), problem));
        } else if (!cell->isShaft && ShouldHaveRefilled(grid, cell)) {
            found.push_back(cell->Pos().ToString() + " was not refilled");
        }
        if (cell->HasObstacle() && !cell->HasChain() && !board.GetObstacle(cell->Obstacle))
            found.push_back(fmt::format("the obstacle at {} has no view", cell->Pos().ToString()));
    }
    // This pass starts from the views, to find those whose piece the cell no longer holds. The
    // pass over the cells cannot come upon them.
    for (const auto& [model, view] : board.Items) {
        const Cell cell = grid.GetCellAt(model->Position());
        const Ref<Element> piece = view.As<Element>();
        // A view with an hp action still running may outlast its piece's stay in the cell, so it
        // is not counted as left over.
        const bool isBursting = static_cast<bool>(CustomActionExtension::GetActionState(piece, Element::OnHpChangeTag));
        if (piece && cell && cell->Element != piece->element() && !isBursting)
            found.push_back(fmt::format("a view of {} is left over at {}", model->Name(), cell->Pos().ToString()));
    }
    return found;
}

void BoardAudit::Watch() {
    Event<EngineState>& changes = Engine::Instance()->StateChangeEvent;
    // Dropping an earlier subscription first keeps a second Watch from counting and reporting each
    // round twice.
    changes.UnsubscribeAll(this);
    changes.Subscribe(this, &BoardAudit::OnEngineStateChange);
}

void BoardAudit::OnEngineStateChange(EngineState state) {
    // The controller has heard first, and may have begun the next round.
    if (state != EngineState::RoundEnded || !Engine::Instance()->IsRoundEnded())
        return;
    // Counted before the skip is tested, so the number covers rounds that are not examined.
    ++rounds;
    // What the skip cut off is left where it stood, and goes with the level.
    if (const Ref<LevelController> controller = LevelController::Current(); controller && controller->IsWinSkipped())
        return;
    if (!Engine::Instance()->Commander_.IsEmpty())
        problems.push_back(fmt::format("round {}: ended before {}", rounds, Engine::Instance()->Commander_.ToString()));
    for (const std::string& problem : FindProblems())
        problems.push_back(fmt::format("round {}: {}", rounds, problem));
}

} // namespace match3
